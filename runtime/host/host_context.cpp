// Task contexts: each task runs on a stack of its own (mmap'd once, a guard page below it) and a switch
// saves and restores the registers with ucontext. Address sanitizer is told about every stack change.
#include <sys/mman.h>
#include <ucontext.h>
#include <unistd.h>

#include <cstdlib>

#include "runtime/host/host.h"

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/common_interface_defs.h>
#define T4471_ASAN_FIBERS 1
#endif

namespace {

struct context_impl {
    ucontext_t uc;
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
    impl->mapping_size = size + static_cast<size_t>(page);
    impl->entry = entry;
    ctx.stack_lo = static_cast<char*>(m) + page;
    ctx.stack_size = size;
    getcontext(&impl->uc);
    impl->uc.uc_stack.ss_sp = ctx.stack_lo;
    impl->uc.uc_stack.ss_size = size;
    impl->uc.uc_link = nullptr;
    makecontext(&impl->uc, trampoline, 0);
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
    swapcontext(&f->uc, &t->uc);
    after_switch(fake_stack);
}

void host_context_release(host_context& ctx)
{
    auto* impl = static_cast<context_impl*>(ctx.impl);
    if (impl == nullptr) return;
    if (impl->mapping != nullptr) munmap(impl->mapping, impl->mapping_size);
    delete impl;
    ctx = {};
}
