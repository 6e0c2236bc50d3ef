// The actions that end the program or leave the instrument: shutdown, screen dump, power-down.
#include "runtime/hwhooks.h"
#include "runtime/screendump.h"
#include "runtime/startup.h"
#include "ui/display.h"
#include "ui/actions.h"
#include "ui/font.h"
#include "ui/gfx.h"
#include "ui/powerdown.h"

void action_shutdown() { sem_signal(&shutdown_sem); }

void action_screen_dump() { host_dump_screen_pcx(frame_buffer); }

void action_powerdown_screen() { powerdown_screen(); }
