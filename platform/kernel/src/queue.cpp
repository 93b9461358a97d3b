// The queue: a ring of items behind its header in one heap block.
#include "kernel/src/queue.h"

#include <cstring>
#include <new>

#include "kernel/heap.h"

// ---- types ----------------------------------------------------------------------------------

struct KernelQueue {
  kernel::List receivers;  // tasks waiting for an item
  kernel::List senders;    // tasks waiting for room
  std::uint8_t* storage;
  const char* name;  // for a debugger's view of the kernel
  std::uint16_t length;
  std::uint16_t itemSize;
  std::uint16_t count;
  std::uint16_t head;  // the oldest item
};

// ---- local functions ------------------------------------------------------------------------

namespace {

std::uint8_t* slot(KernelQueue* queue, UBaseType_t index) {
  return queue->storage + (index % queue->length) * queue->itemSize;
}

// Moves one item in or out when the queue allows it, else blocks until `timeout` ticks after
// `since` and tries again; false once that time has passed.
bool transfer(bool send, KernelQueue* queue, void* item, TickType_t since, TickType_t timeout) {
  for (;;) {
    taskENTER_CRITICAL();
    if (send ? queue->count < queue->length : queue->count > 0) {
      if (send) {
        std::memcpy(slot(queue, queue->head + queue->count), item, queue->itemSize);
      } else {
        std::memcpy(item, slot(queue, queue->head), queue->itemSize);
        queue->head = static_cast<std::uint16_t>((queue->head + 1u) % queue->length);
      }
      queue->count = static_cast<std::uint16_t>(send ? queue->count + 1u : queue->count - 1u);
      kernel::List& other = send ? queue->receivers : queue->senders;
      if (!other.empty()) kernel::wake_first_waiter(other);
      taskEXIT_CRITICAL();
      return true;
    }
    const TickType_t waited = xTaskGetTickCount() - since;
    if (!kernel::scheduler_running() || (timeout != portMAX_DELAY && waited >= timeout)) {
      taskEXIT_CRITICAL();
      return false;
    }
    kernel::block_running_task(send ? queue->senders : queue->receivers,
                               timeout == portMAX_DELAY ? portMAX_DELAY : timeout - waited);
    taskEXIT_CRITICAL();  // the switch away happens here; woken, try again
  }
}

}  // namespace

// ---- exported functions ---------------------------------------------------------------------

namespace kernel {

KernelQueue* queue_create(UBaseType_t length, UBaseType_t itemSize, const char* name) {
  void* block = pvPortMalloc(sizeof(KernelQueue) + length * itemSize);
  if (block == nullptr) return nullptr;
  auto* queue = new (block) KernelQueue{};
  queue->storage = reinterpret_cast<std::uint8_t*>(queue + 1);
  queue->name = name;
  queue->length = static_cast<std::uint16_t>(length);
  queue->itemSize = static_cast<std::uint16_t>(itemSize);
  return queue;
}

bool queue_send(KernelQueue* queue, const void* item, TickType_t ticksToWait) {
  return transfer(true, queue, const_cast<void*>(item), xTaskGetTickCount(), ticksToWait);
}

bool queue_receive(KernelQueue* queue, void* item, TickType_t since, TickType_t timeout) {
  return transfer(false, queue, item, since, timeout);
}

}  // namespace kernel
