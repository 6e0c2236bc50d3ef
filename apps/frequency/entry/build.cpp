#include "runtime/build.h"

// The program's own build data, chosen once by the program entry.
const build_data* the_program_build() { return &kv5101_build; }
