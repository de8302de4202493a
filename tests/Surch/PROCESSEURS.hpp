// The processors a program started from the calling thread may run on: the
// first n of the thread's own set while the object lives (a started program
// inherits them, and its pool of threads takes as many).
#pragma once

#include <sched.h>

namespace essai_surch {

class Processeurs {
 public:
  explicit Processeurs(int n) {
    CPU_ZERO(&avant_);
    sched_getaffinity(0, sizeof avant_, &avant_);
    cpu_set_t s;
    CPU_ZERO(&s);
    for (int c = 0; c < CPU_SETSIZE && nombre_ < n; ++c)
      if (CPU_ISSET(c, &avant_)) CPU_SET(c, &s), ++nombre_;
    sched_setaffinity(0, sizeof s, &s);
  }
  ~Processeurs() { sched_setaffinity(0, sizeof avant_, &avant_); }
  Processeurs(const Processeurs&) = delete;
  Processeurs& operator=(const Processeurs&) = delete;
  // How many the set holds (fewer than asked on a smaller machine).
  int nombre() const { return nombre_; }

 private:
  cpu_set_t avant_;
  int nombre_ = 0;
};

}  // namespace essai_surch
