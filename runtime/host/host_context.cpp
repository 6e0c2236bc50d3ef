// Task contexts: each task runs on a stack of its own (mmap'd once, a guard page below it) and a switch
// saves and restores the registers (our own switch on x86-64, ucontext elsewhere). Address sanitizer is told about every stack change.
#include <sys/mman.h>
#include <ucontext.h>
#include <unistd.h>

#include <cstdlib>

#include "runtime/host/host.h"

// g++ defines __SANITIZE_ADDRESS__; clang answers __has_feature instead.
#if defined(__SANITIZE_ADDRESS__)
#define T4471_ASAN_FIBERS 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define T4471_ASAN_FIBERS 1
#endif
#endif
#ifdef T4471_ASAN_FIBERS
#include <sanitizer/asan_interface.h>
#include <sanitizer/lsan_interface.h>
#include <sanitizer/common_interface_defs.h>
#endif

namespace {

#if defined(__x86_64__)
// A switch of our own: save the callee-saved registers on the old stack, swap stack pointers, restore.
// It costs no system call, unlike swapcontext's signal-mask save.
extern "C" void t4471_switch_stack(void** save_sp, void* new_sp);
asm(R"(
    .text
    .globl t4471_switch_stack
    .type t4471_switch_stack, @function
t4471_switch_stack:
    pushq %rbp
    pushq %rbx
    pushq %r12
    pushq %r13
    pushq %r14
    pushq %r15
    movq %rsp, (%rdi)
    movq %rsi, %rsp
    popq %r15
    popq %r14
    popq %r13
    popq %r12
    popq %rbx
    popq %rbp
    ret
    .size t4471_switch_stack, .-t4471_switch_stack
)");
#define T4471_OWN_SWITCH 1
#endif

struct context_impl {
#ifdef T4471_OWN_SWITCH
    void* sp;        // saved stack pointer; the registers lie above it
#else
    ucontext_t uc;
#endif
    void (*entry)();     // run on the first switch into the context
    void* mapping;       // the whole mapping, guard page included
    size_t mapping_size;
};

host_context* switching_from;   // the context being left, for the sanitizer's bookkeeping

context_impl* impl_of(host_context& c)
{
    if (c.impl == nullptr) c.impl = new context_impl{};
    return static_cast<context_impl*>(c.impl);
}

void after_switch(void* fake_stack)
{
#ifdef T4471_ASAN_FIBERS
    const void* old_bottom = nullptr;
    size_t old_size = 0;
    __sanitizer_finish_switch_fiber(fake_stack, &old_bottom, &old_size);
    if (switching_from != nullptr && switching_from->stack_lo == nullptr) {
        // The thread's own stack: learn its bounds the first time it is left.
        switching_from->stack_lo = const_cast<void*>(old_bottom);
        switching_from->stack_size = old_size;
    }
#else
    (void)fake_stack;
#endif
}

context_impl* starting;   // the fresh context the trampoline runs in

void trampoline()
{
    after_switch(nullptr);
    void (*entry)() = starting->entry;
    entry();
    std::abort();   // entries never return
}

}  // namespace

void host_context_init(host_context& ctx, size_t stack_size, void (*entry)())
{
    context_impl* impl = impl_of(ctx);
    long page = sysconf(_SC_PAGESIZE);
    size_t size = (stack_size + static_cast<size_t>(page) - 1) / static_cast<size_t>(page) * static_cast<size_t>(page);
    void* m = mmap(nullptr, size + static_cast<size_t>(page), PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_STACK, -1, 0);
    if (m == MAP_FAILED) std::abort();
    mprotect(m, static_cast<size_t>(page), PROT_NONE);
    impl->mapping = m;
#ifdef T4471_ASAN_FIBERS
    // The leak checker scans thread stacks only: what a task holds on its own stack is still in use.
    __lsan_register_root_region(static_cast<char*>(m) + page, size);
#endif
    impl->mapping_size = size + static_cast<size_t>(page);
    impl->entry = entry;
    ctx.stack_lo = static_cast<char*>(m) + page;
    ctx.stack_size = size;
#ifdef T4471_OWN_SWITCH
    // The first switch pops six zero registers and returns into the trampoline as if it had been
    // called (a zero return address above it, the stack aligned as at a call).
    auto* top = reinterpret_cast<void**>(static_cast<char*>(ctx.stack_lo) + size);
    *--top = nullptr;
    *--top = reinterpret_cast<void*>(&trampoline);
    for (int i = 0; i < 6; ++i) *--top = nullptr;
    impl->sp = top;
#else
    getcontext(&impl->uc);
    impl->uc.uc_stack.ss_sp = ctx.stack_lo;
    impl->uc.uc_stack.ss_size = size;
    impl->uc.uc_link = nullptr;
    makecontext(&impl->uc, trampoline, 0);
#endif
}

void host_context_switch(host_context& from, host_context& to)
{
    context_impl* f = impl_of(from);
    context_impl* t = impl_of(to);
    starting = t;
    switching_from = &from;
    void* fake_stack = nullptr;
#ifdef T4471_ASAN_FIBERS
    __sanitizer_start_switch_fiber(&fake_stack, to.stack_lo, to.stack_size);
#endif
#ifdef T4471_OWN_SWITCH
    t4471_switch_stack(&f->sp, t->sp);
#else
    swapcontext(&f->uc, &t->uc);
#endif
    after_switch(fake_stack);
}

void host_context_release(host_context& ctx)
{
    auto* impl = static_cast<context_impl*>(ctx.impl);
    if (impl == nullptr) return;
#ifdef T4471_ASAN_FIBERS
    // An abandoned stack keeps its shadow poison; a later mapping at the same place must not inherit it.
    if (ctx.stack_lo != nullptr) {
        __asan_unpoison_memory_region(ctx.stack_lo, ctx.stack_size);
        __lsan_unregister_root_region(ctx.stack_lo, ctx.stack_size);
    }
#endif
    if (impl->mapping != nullptr) munmap(impl->mapping, impl->mapping_size);
    delete impl;
    ctx = {};
}
