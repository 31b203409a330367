# Warnings apply to our own targets only; third-party headers come in as system includes.
function(thrumbo_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wno-missing-field-initializers)
endfunction()

# Every library shares one precompiled header (their flags are the same); the first one builds it.
# OWN: the target's private flags change the preprocessor (SDL's -D_REENTRANT), so the shared header would
# be refused for it: it builds its own.
function(thrumbo_precompiled target)
  cmake_parse_arguments(PCH "OWN" "" "" ${ARGN})
  if(TARGET thrumbo_platform_Engine AND NOT target STREQUAL "thrumbo_platform_Engine" AND NOT PCH_OWN)
    target_precompile_headers(${target} REUSE_FROM thrumbo_platform_Engine)
  else()
    target_precompile_headers(${target} PRIVATE ${PROJECT_SOURCE_DIR}/cmake/Precompiled.h)
  endif()
endfunction()
