// The file and Program Manager operations of the install script, as the program runs them.
#include "installer/copy.h"
#include "installer/files.h"
#include "installer/progman.h"

inst_operations inst_ops = {inst_install_file, inst_append_file, progman_create_group, progman_add_item};
