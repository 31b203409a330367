/*
 * Do-nothing commands that return 0; linking them beside SvgCommand.cpp or TableCommand.cpp would
 * define functions twice.
 */
#include "Commands.h"
namespace Content {
int CommandSvg(const Args&) { return 0; }
int CommandCharacter(const Args&) { return 0; }
int CommandTables(const Args&) { return 0; }
}
