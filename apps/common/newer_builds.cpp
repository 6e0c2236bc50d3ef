/*
 * Fills in the shared ui_build record, with serial_reopen as the one routine it names.
 */
#include "apps/common/newer_builds.h"

#include "remote/serial_link.h"
#include "ui/ui_build.h"

const ui_build newer_ui = {-1, -1, 0, 0, 0, serial_reopen};
