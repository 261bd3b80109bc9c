#include "imaging/cpu_features.h"

namespace tk {

bool CpuHasAvx2() {
#if defined(__x86_64__) || defined(__i386__)
    // The compiler's run-time check also asks whether the system saves
    // the wide registers.
    static const bool avx2 = [] {
        __builtin_cpu_init();
        return __builtin_cpu_supports("avx2") != 0;
    }();
    return avx2;
#else
    return false;
#endif
}

}  // namespace tk
