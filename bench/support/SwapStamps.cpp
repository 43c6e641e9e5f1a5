// SwapStamps.cpp
// A library preloaded into another program's process (glmark2's) that writes
// the moment each of its glXSwapBuffers calls returns, in nanoseconds of the
// monotonic clock, one a line, into the file named by KELVARA_SWAP_STAMPS: its
// frames can then be timed swap to swap, as ours are. glmark2 looks its GLX
// functions up in libGL itself (dlsym, or glXGetProcAddress), so those lookups
// are what this wraps; every other lookup passes through unchanged.
#include <dlfcn.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>

namespace {

using Function = void (*)();
using SwapBuffers = void (*)(void* display, unsigned long drawable);
using GetProcAddress = Function (*)(const unsigned char* name);
using Lookup = void* (*)(void* handle, const char* name);

Lookup realLookup() {
    static const Lookup real = [] {
        void* found = dlvsym(RTLD_NEXT, "dlsym", "GLIBC_2.34");
        if (found == nullptr) found = dlvsym(RTLD_NEXT, "dlsym", "GLIBC_2.2.5");
        return reinterpret_cast<Lookup>(found);
    }();
    return real;
}

SwapBuffers realSwapBuffers = nullptr;
GetProcAddress realGetProcAddress = nullptr;
GetProcAddress realGetProcAddressArb = nullptr;

void swapBuffersStamped(void* display, unsigned long drawable) {
    realSwapBuffers(display, drawable);
    static FILE* stamps = [] {
        const char* path = std::getenv("KELVARA_SWAP_STAMPS");
        return path != nullptr ? std::fopen(path, "w") : nullptr;
    }();
    if (stamps == nullptr) return;
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    std::fprintf(stamps, "%lld\n", static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec);
}

// The swap function in place of the real one, which is kept for the wrapper.
Function stampedIfSwap(const char* name, Function found) {
    if (found == nullptr || std::strcmp(name, "glXSwapBuffers") != 0) return found;
    realSwapBuffers = reinterpret_cast<SwapBuffers>(found);
    return reinterpret_cast<Function>(swapBuffersStamped);
}

Function getProcAddressStamped(const unsigned char* name) {
    return stampedIfSwap(reinterpret_cast<const char*>(name), realGetProcAddress(name));
}

Function getProcAddressArbStamped(const unsigned char* name) {
    return stampedIfSwap(reinterpret_cast<const char*>(name), realGetProcAddressArb(name));
}

}  // namespace

extern "C" void* dlsym(void* handle, const char* name) {
    void* found = realLookup()(handle, name);
    if (found == nullptr) return nullptr;
    if (std::strcmp(name, "glXGetProcAddress") == 0) {
        realGetProcAddress = reinterpret_cast<GetProcAddress>(found);
        return reinterpret_cast<void*>(getProcAddressStamped);
    }
    if (std::strcmp(name, "glXGetProcAddressARB") == 0) {
        realGetProcAddressArb = reinterpret_cast<GetProcAddress>(found);
        return reinterpret_cast<void*>(getProcAddressArbStamped);
    }
    return reinterpret_cast<void*>(stampedIfSwap(name, reinterpret_cast<Function>(found)));
}
