// QOR_ENTREE_MOD: a service of a higher layer that a lower layer calls.
//
// A few calls must run up the layers: the results writers need the phasing
// state, the spectra, the fire and the springs; the model commands need the
// activation through the phasing. The lower layer declares an Entree with
// the routine's signature, its name in the user's terms and the answer given
// while the owner is not in the program; the owner installs its routine once
// at start-up (its folder's installer). A call runs the installed routine,
// else the absent answer, which reports a numbered message and a failure
// status: never silence, never a success.
//
// Invariants: an Entree is installed by one owner only; installee() tells
// whether it has been, so a start-up check can list the entries left
// waiting.
#pragma once

#include <functional>
#include <tuple>
#include <utility>
#include <vector>

namespace QOR_ENTREE_MOD {

template <class Signature>
class Entree;

template <class... A>
class Entree<void(A...)> {
 public:
  using Routine = std::function<void(A...)>;

  Entree(const char* nom, Routine absente) : nom_(nom), absente_(std::move(absente)) {}

  void installer(Routine r) { routine_ = std::move(r); }
  void desinstaller() { routine_ = nullptr; }
  bool installee() const { return bool(routine_); }
  // The routine installed (empty when none): kept by whoever replaces it
  // for a while, to put it back.
  const Routine& installee_routine() const { return routine_; }
  // The service in the user's words, for the absent answer's message.
  const char* nom() const { return nom_; }

  void operator()(A... a) const {
    if (routine_)
      routine_(std::forward<A>(a)...);
    else
      absente_(std::forward<A>(a)...);
  }

 private:
  const char* nom_;
  Routine absente_;
  Routine routine_;
};

// Over a tuple of entries (std::tie of a table's members): every entry back
// to its absent answer; the names of those no owner has installed.
template <class Tuple>
void DESINSTALLER_TOUT(Tuple&& entrees) {
  std::apply([](auto&... e) { (e.desinstaller(), ...); }, entrees);
}
template <class Tuple>
std::vector<const char*> ENTREES_ABSENTES(Tuple&& entrees) {
  std::vector<const char*> r;
  std::apply([&r](const auto&... e) { ((e.installee() ? void() : r.push_back(e.nom())), ...); }, entrees);
  return r;
}

}  // namespace QOR_ENTREE_MOD
