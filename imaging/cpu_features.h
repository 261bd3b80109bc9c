// What the processor offers beyond plain x86-64, asked once at run time:
// the program is built for every x86-64 processor and picks its faster
// paths only where they run.
#pragma once

namespace tk {

bool CpuHasAvx2();

}  // namespace tk
