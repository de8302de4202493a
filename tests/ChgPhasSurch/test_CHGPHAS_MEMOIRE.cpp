// A load case whose factorisation finds no memory for its work arrays: the
// executor stops on the kernel's own message, never as an unstable
// structure. The memory is refused by the allocator of the tests, which
// fails the allocations of a given size while a test asks it to.
#include <gtest/gtest.h>

#include <string>

#include "../Noyau_facade/ALLOCATEUR_ESSAI.hpp"
#include "ESSAI_CHGPHAS.hpp"

using essai_allocateur::TAILLE_REFUSEE;

namespace {

using namespace essai_chgphas;

class Memoire : public Chgphas {};

// A beam of 1999 bars on two end supports under a uniform load: 6000
// equations. The factorisation takes a vector of one real per equation,
// 48,000 bytes, a size nothing else of the case asks (the stiffness itself
// lies in the work block).
TEST_F(Memoire, FactorisationWithoutMemoryIsNoUnstableStructure) {
  const int n = 2000;
  std::string t = "STRUCTURE " + std::to_string(n) + " " + std::to_string(n - 1) + " 2\nOPTIONS PLAN\nNBPTE " +
                  std::to_string(2 * n) + "\nNOEUD\n";
  for (int i = 1; i <= n; ++i) t += std::to_string(i) + " " + std::to_string(i - 1) + " 0\n";
  t += "BARRE\n";
  for (int i = 1; i < n; ++i) t += std::to_string(i) + " " + std::to_string(i) + " " + std::to_string(i + 1) + "\n";
  t += "CARAC\nTOUT SX 0.05 IZ 0.0004\nAPPUI\n1 NOEUD 1 DX DY\n2 NOEUD " + std::to_string(n) + " DY\n";
  ASSERT_EQ(executer(t), "");
  materiaux.constantes(n - 1, 2.1e8, 0.3, 78.5, 1.2e-5);
  executer("CHARG 1\nBARRE TOUT UNIFORME FY -12\n");
  preparer_calcul();
  int etat = 0;
  std::string sortie;
  TAILLE_REFUSEE = 3 * n * sizeof(double);
  const int ier = executer_cas(1, false, etat, &sortie);
  TAILLE_REFUSEE = 0;
  EXPECT_EQ(ier, CHGPHAS_EXECUTE_MOD::EXE_DEJA_SIGNALE) << sortie;
  EXPECT_EQ(compter(sortie, "erreur : resolution impossible : memoire insuffisante pour factoriser la matrice de rigidite"),
            1)
      << sortie;
  EXPECT_EQ(compter(sortie, "instable"), 0) << sortie;
  // With its memory the same case is solved: R = qL/2 at each end (rigid
  // supports are stiff springs; 2000 nodes lose a few more digits).
  preparer_calcul();
  etat = 0;
  ASSERT_EQ(executer_cas(1, false, etat, &sortie), 0) << sortie;
  const double qL = 12.0 * (n - 1);
  EXPECT_NEAR(reaction(1)[1], qL / 2, 1e-5 * qL);
  EXPECT_NEAR(reaction(2)[1], qL / 2, 1e-5 * qL);
}

}  // namespace
