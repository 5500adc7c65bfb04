#pragma once
// The ports a D2XX layer of ours has open, by handle. A handle is a number never handed out before, not
// the port's address: a handle kept after its close would otherwise reach a port opened later at the same
// address.

#include <algorithm>
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "reader/transport/d2xx.h"

template <typename Port>
class D2xxHandles {
 public:
  // The new handle of `port`, which is now open.
  FT_HANDLE add(std::unique_ptr<Port> port) {
    const FT_HANDLE handle = reinterpret_cast<FT_HANDLE>(++issued_);
    ports_.emplace_back(handle, std::move(port));
    return handle;
  }
  // The open port behind a handle; nullptr for 0 or a handle that is not open (closed ones included).
  Port* find(FT_HANDLE handle) const {
    const auto it = position(handle);
    return it == ports_.end() ? nullptr : it->second.get();
  }
  // Forgets the port behind `handle` (it is destroyed); false when the handle is not open.
  bool remove(FT_HANDLE handle) {
    const auto it = position(handle);
    if (it == ports_.end()) return false;
    ports_.erase(it);
    return true;
  }
  bool empty() const { return ports_.empty(); }

 private:
  using Entry = std::pair<FT_HANDLE, std::unique_ptr<Port>>;
  typename std::vector<Entry>::const_iterator position(FT_HANDLE handle) const {
    if (!handle) return ports_.end();
    return std::find_if(ports_.begin(), ports_.end(),
                        [handle](const Entry& entry) { return entry.first == handle; });
  }

  std::vector<Entry> ports_;
  std::uintptr_t issued_ = 0;
};
