// Cooperative task kernel: tasks on four strict priorities, semaphores and mailboxes (one record),
// kernel timers counted in 10 ms ticks, and the fatal exit. One thread; a task switch happens only in
// yield, the waits and receive, and the tick is taken from the host counter at every switch.
#pragma once

#include <cstddef>
#include <cstdint>

#include "runtime/host/host.h"

// Every record the kernel queues (task block, message, timer) begins with this link. Null: in no queue;
// the last element of a queue holds LINK_END.
struct queue_node {
    queue_node* link;
};

inline queue_node* const LINK_END = reinterpret_cast<queue_node*>(uintptr_t{1});

// Semaphore or mailbox.
struct sync_object {
    queue_node* head;   // first waiting task block, or first pending message
    queue_node* tail;   // last queued element
    int8_t count;       // < 0: tasks waiting; > 0: pending signals or messages
};

enum : uint8_t { TASK_NOT_CREATED = 0, TASK_READY = 1, TASK_WAITING = 2, TASK_RUNNING = 3 };

constexpr int TASK_PRIORITIES = 4;
// Each task runs on a host stack of its own; the depth check at a switch allows half of it.
constexpr size_t TASK_STACK_SIZE = 256 * 1024;
constexpr size_t TASK_DEPTH_LIMIT = TASK_STACK_SIZE / 2;

struct task_block {
    queue_node node;            // ready queue or the wait queue of an object; null while running
    uint8_t priority;           // 0 (highest) .. 3
    uint8_t state;              // TASK_NOT_CREATED .. TASK_RUNNING
    queue_node* message;        // last message handed to the task by a mailbox
    uint8_t slice;              // time-slice value (no effect on scheduling)
    uint8_t slice_counter;      // copied from slice at every switch into the task
    size_t saved_depth;         // stack depth in bytes at the last switch out
    host_context context;       // registers and own stack
};

struct task_descriptor {
    uint8_t priority;           // initial priority 0..3
    void (*entry)();            // the task function; never returns
    task_block* block;          // the task's control block
    uint8_t slice;              // 250 in every row
    uint32_t reserved;          // 0
};

enum : uint8_t { TIMER_MAIL = 0, TIMER_SIGNAL = 1, TIMER_CALL = 2, TIMER_REPEAT_CALL = 3 };

struct kernel_timer {
    queue_node node;            // link in the timer list, or in a mailbox once a mail timer fired
    void* target;               // sync_object* or void (*)()
    uint16_t period;            // ticks between firings
    uint16_t countdown;         // ticks left to the next firing
    uint8_t kind;               // TIMER_MAIL .. TIMER_REPEAT_CALL
};

constexpr uint32_t KERNEL_TICK_MS = 10;

// ---- Tasks -------------------------------------------------------------------------------------------
void task_create(const task_descriptor& d);
void create_all_tasks(const task_descriptor* table);
[[noreturn]] void kernel_start(task_block* idle);
void task_yield();
void task_set_priority(uint8_t p);
void task_set_slice(uint8_t s);
task_block* task_current();

// ---- Semaphores and mailboxes ------------------------------------------------------------------------
void sem_signal(sync_object* s);
void sem_wait(sync_object* s);
void sem_wait_clear(sync_object* s);
void mbox_post(sync_object* m, queue_node* msg);
queue_node* mbox_receive(sync_object* m);
queue_node* mbox_accept(sync_object* m);
queue_node* mbox_peek(sync_object* m, int n);
int8_t sync_count(const sync_object* s);

// ---- Timers -------------------------------------------------------------------------------------------
void timer_start_mail(kernel_timer* t, sync_object* mbox, uint16_t ticks);
void timer_start_signal(kernel_timer* t, sync_object* sem, uint16_t ticks);
void timer_start_call(kernel_timer* t, void (*fn)(), uint16_t ticks);
void timer_start_repeat_call(kernel_timer* t, void (*fn)(), uint16_t ticks);
void timer_restart(kernel_timer* t);
uint8_t timer_cancel(kernel_timer* t);
void task_sleep(uint16_t ms);

// Host time of the last kernel tick (0 before the first) and of the next one due.
uint32_t kernel_last_tick_ms();
uint32_t kernel_next_tick_due();
// Called by the idle task once per pass: the host time up to which no task can tell whether the ticks
// came on time. That is the next tick due when anything happened since the last pass (a task was
// signalled, waited, armed a timer), else the tick at which the next timer readies a task or calls its
// function, at most a second ahead. Ticks missed while the idle task waits are caught up as after a
// host stall, so the tasks see the same tick sequence.
uint32_t kernel_idle_wake_due();

// ---- Fatal exit ----------------------------------------------------------------------------------------
[[noreturn]] void soft_error();

// ---- For tests -----------------------------------------------------------------------------------------
// Starts the kernel like kernel_start, but returns once a task calls kernel_stop().
void kernel_run(task_block* idle);
[[noreturn]] void kernel_stop();
// Empties the ready queues, the timer list and the sleep objects, and forgets the last tick time.
void kernel_reset();
// Frees a task block's stack (tests create many).
void task_release(task_block* b);
