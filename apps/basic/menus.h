// The Basic SLM program's own Setup menu; its other menus are those of the shared layer.
#pragma once

#include "ui/menu.h"

extern const menu_record kv5104_setup_menu;
