// The actions that end the program or leave the instrument: shutdown, screen dump, power-down.
#include "runtime/hwhooks.h"
#include "runtime/screendump.h"
#include "runtime/startup.h"
#include "ui/actions.h"

void action_shutdown() { sem_signal(&shutdown_sem); }

void action_screen_dump() { host_dump_screen_pcx(); }

void action_powerdown_screen()
{
    hw_powerdown_query();
    sem_signal(&shutdown_sem);
}
