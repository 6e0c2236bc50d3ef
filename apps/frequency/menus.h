// The Frequency Analysis program's Setup menu: its own screens and the shared ones, no logging.
#pragma once

#include "ui/menu.h"

extern const menu_record kv5101_setup_menu;
