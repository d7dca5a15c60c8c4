// Hash tables that grow with the number of windows give back the room of a
// peak that has passed, so that closing many windows returns their memory;
// a table still in use keeps its room.
#pragma once

#include <new>

namespace winapi {

template <class Table>
void GiveBackRoom(Table& table) {
  if (table.bucket_count() <= 64 || table.size() >= table.bucket_count() / 8) return;
  try {
    table.rehash(0);
  } catch (const std::bad_alloc&) {
  }
}

}  // namespace winapi
