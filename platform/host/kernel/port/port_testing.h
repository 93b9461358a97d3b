// Test hooks of the simulator's port; the firmware calls none of them.
#pragma once

// Ends the run of the scheduler from a task: stops the tick, drops pending switches and
// returns from vTaskStartScheduler in the thread that started it.
void vPortEndScheduler();

// Releases the host stacks of every task (after the scheduler has ended or never started).
void vPortTestReset();
