// Two functions the port needs from the simulator beyond hw_seam.h. They belong in that seam
// (implemented by the simulator in sim/cpu/seam.cpp); until they are there, whoever links the
// port provides them.
#pragma once

namespace hw {

// Called by the simulated core whenever the last active exception has returned to thread mode
// (after any tail-chained ones); nullptr removes the hook.
using ThreadResumeHook = void (*)();
void set_thread_resume_hook(ThreadResumeHook hook);

// Names the thread that runs from now on in the bus trace and in fault reports.
void set_thread_context(const char* name);

}  // namespace hw
