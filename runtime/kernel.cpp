#include "runtime/kernel.h"

#include <cstdio>

namespace {

// A plain head/tail queue; the ready queues and the timer list use the sync_object record.
sync_object ready_queues[TASK_PRIORITIES];  // index = priority
sync_object timer_list;                      // armed timers, in the order first armed
task_block* current_task;
uint32_t last_tick_ms;                       // host time of the last tick; 0 before the first
sync_object sleep_mailbox;
kernel_timer sleep_timer;
host_context boot_context;                   // the caller of kernel_run, resumed by kernel_stop
bool starting_kernel;                        // the first task is entered without a tick
uint32_t activity;                           // bumped by every kernel call that can change what runs
uint32_t activity_at_idle;                   // its value at the idle task's last pass
constexpr uint16_t IDLE_MAX_WAKE_TICKS = 100;  // the idle wait looks again at least once a second
constexpr int IDLE_BUSY_PASSES = 4;          // idle passes in a row after activity that do not wait
int busy_passes;

void queue_put(sync_object* q, queue_node* e);        // append; fatal when e is already queued
queue_node* queue_get(sync_object* q);                // take the head of a non-empty queue
sync_object* ready_queue_first();                     // highest-priority queue with a task
void task_switch();                                   // scheduling point of the running task
void task_entry_trampoline();                         // first code of every task on its own stack
void host_tick();                                     // at most one kernel tick per switch
void timer_tick();                                    // one tick for every armed timer
bool timer_readies(const kernel_timer* t);            // its firing can make a task run
void ready(task_block* b);                            // state ready, tail of its priority's queue
size_t stack_depth_here(const task_block* b);         // bytes used of b's stack at this frame
void (*entry_of(const task_block* b))();              // the entry a fresh block starts in

// Blocks created since the last reset and the entries they start in; a fresh context finds its entry
// here because host contexts take a plain function.
constexpr int MAX_TASKS = 64;
struct created_task { task_block* block; void (*entry)(); };
created_task created[MAX_TASKS];
int created_count;

void queue_put(sync_object* q, queue_node* e)
{
    if (q == nullptr || e == nullptr || e->link != nullptr) soft_error();
    if (q->head != nullptr)
        q->tail->link = e;
    else
        q->head = e;
    q->tail = e;
    e->link = LINK_END;
}

queue_node* queue_get(sync_object* q)
{
    queue_node* r = q->head;
    if (q->head == q->tail)
        q->head = q->tail = nullptr;
    else
        q->head = r->link;
    r->link = nullptr;
    return r;
}

sync_object* ready_queue_first()
{
    for (int p = 0;; p = (p + 1) % TASK_PRIORITIES)
        if (ready_queues[p].head != nullptr) return &ready_queues[p];
}

void ready(task_block* b)
{
    b->state = TASK_READY;
    queue_put(&ready_queues[b->priority & 3], &b->node);
}

size_t stack_depth_here(const task_block* b)
{
    char here;
    auto top = reinterpret_cast<uintptr_t>(b->context.stack_lo) + b->context.stack_size;
    auto sp = reinterpret_cast<uintptr_t>(&here);
    return sp < top ? static_cast<size_t>(top - sp) : 0;
}

void (*entry_of(const task_block* b))()
{
    for (int i = 0; i < created_count; ++i)
        if (created[i].block == b) return created[i].entry;
    return nullptr;
}

void task_switch()
{
    task_block* from = current_task;
    from->saved_depth = stack_depth_here(from);
    if (from->node.link == nullptr) ready(from);
    task_block* to = reinterpret_cast<task_block*>(queue_get(ready_queue_first()));
    current_task = to;
    to->slice_counter = to->slice;
    if (to->saved_depth >= TASK_DEPTH_LIMIT) soft_error();
    to->state = TASK_RUNNING;
    if (to != from) host_context_switch(from->context, to->context);
    host_tick();
}

void task_entry_trampoline()
{
    if (!starting_kernel) host_tick();
    starting_kernel = false;
    void (*entry)() = entry_of(current_task);
    if (entry != nullptr) entry();
    soft_error();  // a task function returned
}

void host_tick()
{
    host_at_switch();
    uint32_t now = host_millis();
    if (now - last_tick_ms < KERNEL_TICK_MS) return;
    last_tick_ms = last_tick_ms == 0 ? now : last_tick_ms + KERNEL_TICK_MS;
    timer_tick();
}

bool timer_readies(const kernel_timer* t)
{
    return t->kind == TIMER_CALL || t->kind == TIMER_REPEAT_CALL || static_cast<const sync_object*>(t->target)->count < 0;
}

void timer_tick()
{
    queue_node* prev = nullptr;
    queue_node* e = timer_list.head;
    while (e != nullptr && e != LINK_END) {
        auto* t = reinterpret_cast<kernel_timer*>(e);
        queue_node* next = e->link;
        if (t->countdown == 0) soft_error();
        if (--t->countdown != 0) {
            prev = e;
            e = next;
            continue;
        }
        // A signal or mail that readies no task changes nothing a task can tell before its next wait.
        const uint32_t activity_before = activity;
        const bool readies = timer_readies(t);
        if (t->kind == TIMER_MAIL || t->kind == TIMER_CALL) {
            // Unlink first so that the walk and the list stay intact, then act.
            if (prev == nullptr)
                timer_list.head = next == LINK_END ? nullptr : next;
            else
                prev->link = next;
            if (timer_list.tail == e) timer_list.tail = prev;
            if (timer_list.head == nullptr) timer_list.tail = nullptr;
            e->link = nullptr;
            if (t->kind == TIMER_MAIL)
                mbox_post(static_cast<sync_object*>(t->target), e);
            else
                reinterpret_cast<void (*)()>(t->target)();
        } else {
            t->countdown = t->period;
            if (t->kind == TIMER_SIGNAL)
                sem_signal(static_cast<sync_object*>(t->target));
            else
                reinterpret_cast<void (*)()>(t->target)();
            prev = e;
        }
        if (!readies) activity = activity_before;
        e = next;
    }
}

void timer_arm(kernel_timer* t, void* target, uint16_t ticks, uint8_t kind)
{
    t->target = target;
    t->period = ticks;
    t->countdown = ticks;
    t->kind = kind;
    ++activity;
    if (t->node.link == nullptr) queue_put(&timer_list, &t->node);
}

}  // namespace

// ---- Tasks ----------------------------------------------------------------------------------------------

void task_create(const task_descriptor& d)
{
    task_block* b = d.block;
    if (b == nullptr || b->state != TASK_NOT_CREATED) return;
    if (created_count >= MAX_TASKS) soft_error();
    created[created_count++] = {b, d.entry};
    b->node.link = nullptr;
    b->priority = d.priority & 3;
    b->message = nullptr;
    b->slice = b->slice_counter = d.slice;
    b->saved_depth = 0;
    if (b->context.impl == nullptr) host_context_init(b->context, TASK_STACK_SIZE, task_entry_trampoline);
    ready(b);
}

void create_all_tasks(const task_descriptor* table)
{
    for (const task_descriptor* d = table; d->entry != nullptr; ++d) task_create(*d);
}

void kernel_run(task_block* idle)
{
    // The given block is the running task only nominally: nothing of the caller is saved into it.
    (void)idle;
    task_block* to = reinterpret_cast<task_block*>(queue_get(ready_queue_first()));
    current_task = to;
    to->slice_counter = to->slice;
    if (to->saved_depth >= TASK_DEPTH_LIMIT) soft_error();
    to->state = TASK_RUNNING;
    starting_kernel = true;
    host_context_switch(boot_context, to->context);
}

void kernel_start(task_block* idle)
{
    kernel_run(idle);
    soft_error();
}

void kernel_stop()
{
    host_context_switch(current_task->context, boot_context);
    soft_error();
}

void kernel_reset()
{
    for (auto& q : ready_queues) q = {};
    timer_list = {};
    sleep_mailbox = {};
    sleep_timer = {};
    current_task = nullptr;
    last_tick_ms = 0;
    created_count = 0;
    activity = activity_at_idle = 0;
    busy_passes = 0;
}

void task_release(task_block* b)
{
    host_context_release(b->context);
    *b = {};
}

void task_yield()
{
    current_task->node.link = nullptr;
    current_task->state = TASK_READY;
    task_switch();
}

void task_set_priority(uint8_t p) { current_task->priority = p & 3; }

void task_set_slice(uint8_t s) { current_task->slice = s; }

task_block* task_current() { return current_task; }

// ---- Semaphores and mailboxes -----------------------------------------------------------------------------

void sem_signal(sync_object* s)
{
    ++activity;
    if (s->count < 0) ready(reinterpret_cast<task_block*>(queue_get(s)));
    if (s->count != 127) ++s->count;
}

static bool wait_on(sync_object* s)   // true when the running task blocks
{
    ++activity;
    if (--s->count < 0) {
        current_task->state = TASK_WAITING;
        queue_put(s, &current_task->node);
        return true;
    }
    return false;
}

void sem_wait(sync_object* s)
{
    wait_on(s);
    task_switch();
}

void sem_wait_clear(sync_object* s)
{
    if (!wait_on(s)) s->count = 0;
    task_switch();
}

void mbox_post(sync_object* m, queue_node* msg)
{
    ++activity;
    if (m->count < 0) {
        auto* b = reinterpret_cast<task_block*>(queue_get(m));
        b->message = msg;
        ready(b);
    } else {
        queue_put(m, msg);
    }
    if (m->count == 127) soft_error();
    ++m->count;
}

queue_node* mbox_receive(sync_object* m)
{
    if (!wait_on(m)) {
        current_task->message = queue_get(m);
        current_task->state = TASK_READY;
    }
    task_switch();
    return current_task->message;
}

queue_node* mbox_accept(sync_object* m)
{
    if (--m->count < 0) soft_error();
    return queue_get(m);
}

queue_node* mbox_peek(sync_object* m, int n)
{
    if (m->count < n || n < 1) soft_error();
    queue_node* e = m->head;
    for (int i = 1; i < n; ++i) {
        if (e == nullptr || e == LINK_END) soft_error();
        e = e->link;
    }
    if (e == nullptr || e == LINK_END) soft_error();
    return e;
}

int8_t sync_count(const sync_object* s) { return s->count; }

// ---- Timers -------------------------------------------------------------------------------------------------

void timer_start_mail(kernel_timer* t, sync_object* mbox, uint16_t ticks) { timer_arm(t, mbox, ticks, TIMER_MAIL); }

void timer_start_signal(kernel_timer* t, sync_object* sem, uint16_t ticks) { timer_arm(t, sem, ticks, TIMER_SIGNAL); }

void timer_start_call(kernel_timer* t, void (*fn)(), uint16_t ticks)
{
    timer_arm(t, reinterpret_cast<void*>(fn), ticks, TIMER_CALL);
}

void timer_start_repeat_call(kernel_timer* t, void (*fn)(), uint16_t ticks)
{
    timer_arm(t, reinterpret_cast<void*>(fn), ticks, TIMER_REPEAT_CALL);
}

void timer_restart(kernel_timer* t) { t->countdown = t->period; }

uint8_t timer_cancel(kernel_timer* t)
{
    ++activity;
    queue_node* prev = nullptr;
    for (queue_node* e = timer_list.head; e != nullptr && e != LINK_END; prev = e, e = e->link) {
        if (e != &t->node) continue;
        queue_node* next = e->link == LINK_END ? nullptr : e->link;
        if (prev == nullptr)
            timer_list.head = next;
        else
            prev->link = next == nullptr ? LINK_END : next;
        if (timer_list.tail == e) timer_list.tail = prev;
        if (timer_list.head == nullptr) timer_list.tail = nullptr;
        e->link = nullptr;
        return 1;
    }
    return 0;
}

void task_sleep(uint16_t ms)
{
    if (ms < 10) return;
    timer_start_mail(&sleep_timer, &sleep_mailbox, static_cast<uint16_t>(ms / 10));
    if (mbox_receive(&sleep_mailbox) != &sleep_timer.node) soft_error();
    timer_cancel(&sleep_timer);
}

uint32_t kernel_last_tick_ms() { return last_tick_ms; }

uint32_t kernel_next_tick_due() { return last_tick_ms == 0 ? host_millis() : last_tick_ms + KERNEL_TICK_MS; }

uint32_t kernel_idle_wake_due()
{
    const bool quiet = activity == activity_at_idle;
    activity_at_idle = activity;
    if (last_tick_ms == 0) return kernel_next_tick_due();
    // After activity the tasks get another round at once (the next one is likely quiet and may then
    // wait long); only a task that keeps the kernel busy round after round waits for the next tick.
    if (!quiet) return ++busy_passes <= IDLE_BUSY_PASSES ? last_tick_ms : kernel_next_tick_due();
    busy_passes = 0;
    uint16_t ticks = IDLE_MAX_WAKE_TICKS;
    for (queue_node* e = timer_list.head; e != nullptr && e != LINK_END; e = e->link) {
        const auto* t = reinterpret_cast<const kernel_timer*>(e);
        if (timer_readies(t) && t->countdown < ticks) ticks = t->countdown;
    }
    if (ticks == 0) ticks = 1;
    return last_tick_ms + ticks * KERNEL_TICK_MS;
}

// ---- Fatal exit -----------------------------------------------------------------------------------------------

void soft_error()
{
    host_debugger_break();
    host_message_box("4471 Runtime Error", "An error occured (soft_error)\nApplication will terminate. Sorry!");
    host_message_box(host_program_name(), "Abnormal program termination");
    host_abort_exit(3);
}
