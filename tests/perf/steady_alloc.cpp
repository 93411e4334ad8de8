// Counts heap allocations over 1,000 steady run frames once the lanes are built: there must be none.
#include <cstdio>
#include <cstdlib>
#include <new>

#include "RunFixture.h"

namespace {
long allocations = 0;
bool counting = false;
}  // namespace

void* operator new(std::size_t n) {
    if (counting) ++allocations;
    if (void* p = std::malloc(n ? n : 1)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }

int main() {
    sim::Session s;
    buildDenseRun(s);
    for (int i = 0; i < 300; ++i) s.frame();
    counting = true;
    for (int i = 0; i < 1000; ++i) s.frame();
    counting = false;
    std::printf("%d vehicles, %ld heap allocations over 1000 steady run frames\n", countVehicles(s), allocations);
    return allocations == 0 ? 0 : 1;
}
