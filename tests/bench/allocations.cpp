/*
 * Replaces the plain global `new` and `delete` so that an allocation, an array's included, adds
 * one to the count of the thread that makes it.
 */
#include <cstdlib>
#include <new>

#include "bench/bench.h"

namespace {

thread_local std::int64_t allocations = 0;

}  // namespace

std::int64_t Allocations() {
    return allocations;
}

void* operator new(std::size_t size) {
    ++allocations;
    if (void* memory = std::malloc(size)) return memory;
    throw std::bad_alloc();
}

void operator delete(void* memory) noexcept {
    std::free(memory);
}

void operator delete(void* memory, std::size_t) noexcept {
    std::free(memory);
}
