// The GTK 3 front-end of the installer's windows.
#pragma once

#include <memory>

#include "installer/ui.h"

// Nothing when no display can be opened.
std::unique_ptr<inst_ui> make_gtk_ui();
