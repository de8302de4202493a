// The thread that owns the engine's state: a use from another thread stops
// the program (debug build), a hand-over with a join is allowed.
#include <atomic>
#include <functional>
#include <stdexcept>
#include <thread>
#include <vector>

#include "VELD_ESSAI.hpp"

using namespace essai;

namespace {

class Fils : public Base {
 protected:
  void SetUp() override {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    Base::SetUp();
    ASSERT_EQ(connecter(2, "+A"), 0);
  }
};

#ifndef NDEBUG
constexpr bool VERIFIE = true;
#else
constexpr bool VERIFIE = false;
#endif

// The main thread owns the state (the fixture used it): another thread's
// primitive stops the program, naming the primitive, whether the main
// thread is busy with the base or waits; the same primitive on the main
// thread goes through.
TEST_F(Fils, APrimitiveFromAThreadThatDoesNotOwnTheStateStops) {
  if (!VERIFIE) GTEST_SKIP() << "checked in the debug build only";
  const auto depuis_un_autre_fil = [this] {
    std::thread([this] { (void)lire(2, 1, 1); }).join();
  };
  EXPECT_DEATH(depuis_un_autre_fil(), "VELD : VLD_OUVERTURE_S_ENTITE appele par un fil qui ne tient pas la base");
  EXPECT_DEATH(std::thread([] { (void)VLD_EXT_CODE_ERREUR(); }).join(),
               "VELD : VLD_EXT_CODE_ERREUR appele par un fil qui ne tient pas la base");
  ASSERT_EQ(ecrire(2, 1, {7}), 0);
  EXPECT_EQ(lire(2, 1, 1), std::vector<std::int32_t>{7});
}

// The hand-over: the receiving thread writes and reads while it holds the
// state, the owner takes it back after the join and reads what it wrote;
// a receiver that runs on the owner's own thread (no thread to be had)
// holds it the same way.
TEST_F(Fils, AHandOverWithAJoinLetsTheOtherThreadUseTheState) {
  {
    VLD_CESSION cession;
    std::vector<std::int32_t> lu;
    std::thread([&] {
      const VLD_CESSION::Prise prise(cession);
      ASSERT_EQ(ecrire(2, 1, {11, 12}), 0);
      lu = lire(2, 1, 2);
    }).join();
    cession.reprendre();
    EXPECT_EQ(lu, (std::vector<std::int32_t>{11, 12}));
    EXPECT_EQ(lire(2, 1, 2), (std::vector<std::int32_t>{11, 12}));
  }
  {
    VLD_CESSION cession;
    {
      const VLD_CESSION::Prise prise(cession);
      ASSERT_EQ(ecrire(2, 2, {21}), 0);
    }
  }  // taken back by the destructor
  EXPECT_EQ(lire(2, 2, 1), std::vector<std::int32_t>{21});
}

// What the hand-over refuses: the owner's use while the state is handed
// over, a second receiver while the first holds it, a taking back while
// the receiver still holds it.
TEST_F(Fils, TheHandOverRefusesAUseBesideTheReceiver) {
  if (!VERIFIE) GTEST_SKIP() << "checked in the debug build only";
  EXPECT_DEATH(
      {
        VLD_CESSION cession;
        (void)lire(2, 1, 1);
      },
      "VELD : VLD_OUVERTURE_S_ENTITE appele par un fil qui ne tient pas la base");
  // The receiver holds the state until told to give it back.
  const auto avec_receveur = [this](const auto& pendant) {
    VLD_CESSION cession;
    std::atomic<int> etape{0};
    std::thread recu([&] {
      const VLD_CESSION::Prise prise(cession);
      etape = 1;
      while (etape.load() != 2) std::this_thread::yield();
    });
    while (etape.load() != 1) std::this_thread::yield();
    pendant(cession);
    etape = 2;
    recu.join();
  };
  EXPECT_DEATH(avec_receveur([](VLD_CESSION& c) { std::thread([&] { VLD_CESSION::Prise p(c); }).join(); }),
               "VELD : VLD_CESSION::Prise prend une base qui ne lui est pas cedee");
  EXPECT_DEATH(avec_receveur([](VLD_CESSION& c) { c.reprendre(); }),
               "VELD : VLD_CESSION::reprendre reprend la base que tient encore le fil qui l'a recue");
  EXPECT_DEATH(avec_receveur([this](VLD_CESSION&) { (void)lire(2, 1, 1); }),
               "appele par un fil qui ne tient pas la base");
  // The pattern itself goes through.
  avec_receveur([](VLD_CESSION&) {});
  EXPECT_EQ(ecrire(2, 3, {31}), 0);
}

// A task holding the state for its run: it writes on its own thread, the
// owner reads what it wrote once attendre() has taken the state back; a
// task that throws gives the state back all the same, and attendre()
// throws again; an empty task starts nothing and hands nothing over.
TEST_F(Fils, ATaskHoldsTheStateForItsRunAndGivesItBack) {
  std::vector<std::int32_t> lu;
  {
    VLD_TACHE_CEDEE tache([&] {
      ASSERT_EQ(ecrire(2, 4, {41, 42}), 0);
      lu = lire(2, 4, 2);
    });
    EXPECT_TRUE(tache.lancee());
    EXPECT_TRUE(tache.attendre());
    EXPECT_FALSE(tache.attendre());
    EXPECT_EQ(lire(2, 4, 2), (std::vector<std::int32_t>{41, 42}));
  }
  EXPECT_EQ(lu, (std::vector<std::int32_t>{41, 42}));
  {
    VLD_TACHE_CEDEE tache([&] {
      ASSERT_EQ(ecrire(2, 5, {51}), 0);
      throw std::runtime_error("ecriture interrompue");
    });
    EXPECT_THROW(tache.attendre(), std::runtime_error);
    EXPECT_EQ(lire(2, 5, 1), std::vector<std::int32_t>{51});
  }
  {
    VLD_TACHE_CEDEE rien(std::function<void()>{});
    EXPECT_FALSE(rien.lancee());
    EXPECT_FALSE(rien.attendre());
    EXPECT_EQ(ecrire(2, 6, {61}), 0);
  }
  // Not waited for: the destructor joins and takes the state back.
  { VLD_TACHE_CEDEE tache([&] { ASSERT_EQ(ecrire(2, 7, {71}), 0); }); }
  EXPECT_EQ(lire(2, 7, 1), std::vector<std::int32_t>{71});
}

// While the task holds the state the owner may not use it (debug build).
TEST_F(Fils, ATaskRefusesTheOwnersUseWhileItRuns) {
  if (!VERIFIE) GTEST_SKIP() << "checked in the debug build only";
  EXPECT_DEATH(
      {
        std::atomic<bool> fin{false};
        VLD_TACHE_CEDEE tache([&] {
          while (!fin.load()) std::this_thread::yield();
        });
        (void)lire(2, 1, 1);
        fin = true;
      },
      "appele par un fil qui ne tient pas la base");
}

}  // namespace
