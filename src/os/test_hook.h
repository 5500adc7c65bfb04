#pragma once
// The seam through which a test stands in for a service that would block, wait or depend on the
// computer (a message box, the time of day, starting a program): while a replacement is set, the service
// calls it instead; an empty function restores the service. Each hook is one static function named by
// its tag, made on first use, so it may be set or asked at any time, static initialisation included.

#include <functional>
#include <utility>

template <class Tag, class Signature>
class TestHook {
 public:
  // The replacement a test has set, or an empty function.
  static const std::function<Signature>& replacement() { return slot(); }
  static void set(std::function<Signature> replacement) { slot() = std::move(replacement); }

  // What the replacement returns while one is set, otherwise what `service` returns, for the same
  // arguments.
  template <class Service, class... Args>
  static typename std::function<Signature>::result_type callOr(Service&& service, Args&&... args) {
    if (slot()) return slot()(std::forward<Args>(args)...);
    return std::forward<Service>(service)(std::forward<Args>(args)...);
  }

 private:
  static std::function<Signature>& slot() {
    static std::function<Signature> hook;
    return hook;
  }
};
