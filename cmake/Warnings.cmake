# Warnings apply to our own targets only; third-party headers come in as system includes.
function(thrumbo_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wno-missing-field-initializers)
endfunction()

# Every library shares one precompiled header (their flags are the same); the first one builds it.
function(thrumbo_precompiled target)
  if(TARGET thrumbo_platform_Engine AND NOT target STREQUAL "thrumbo_platform_Engine")
    target_precompile_headers(${target} REUSE_FROM thrumbo_platform_Engine)
  else()
    target_precompile_headers(${target} PRIVATE ${PROJECT_SOURCE_DIR}/cmake/Precompiled.h)
  endif()
endfunction()
