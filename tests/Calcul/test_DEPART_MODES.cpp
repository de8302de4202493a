// The eigen runs start from the modes a run before stored on the same
// structure, and their listings do not depend on that start: each case runs
// alone, after the same run, after a run of fewer modes and after a run on a
// stiffer structure of the same nodes, and its listing of modes is the same
// to the digit each time (the sign of a mode, the rounding left in
// components that are zero, the last digits of small components all came
// from the start before). Stored modes of another structure are not a
// start: warning 1150/2. Each case against its hand value.
#include <cmath>
#include <numbers>
#include <sstream>
#include <string>
#include <vector>

#include "PROGRAMME_CALCUL.hpp"

namespace {

using essai_calcul::ProgrammeCalcul;

// A plane line of nb bars of length h along x (or up y), bar b from node b
// to node b + 1: its header (nb_appuis supports), nodes and bars.
std::string LIGNE_DE_BARRES(int nb, double h, int nb_appuis, int nbpte, bool verticale = false) {
  std::ostringstream d;
  d << "STRUCTURE " << nb + 1 << ' ' << nb << ' ' << nb_appuis << "\nOPTIONS PLAN\nNBPTE " << nbpte << "\nNOEUD\n";
  for (int i = 1; i <= nb + 1; ++i)
    d << i << ' ' << (verticale ? 0.0 : h * (i - 1)) << ' ' << (verticale ? h * (i - 1) : 0.0) << '\n';
  d << "BARRE\n";
  for (int b = 1; b <= nb; ++b) d << b << ' ' << b << ' ' << b + 1 << '\n';
  return d.str();
}

// A simply supported steel beam of 10 m in ten bars (EI = 16800 kN m2,
// 0.0785 t/m from its section and weight), 0.5 t added at midspan.
const std::string POUTRE =
    LIGNE_DE_BARRES(10, 1.0, 2, 40) +
    "CARAC\n1 A 10 SX 0.01 IZ 8E-5\nMATERIAU 1 'ACIER'\nYOUNG 2.1E8 POISSON 0.3 POIDSVOL 78.5 ACCELERATION 10.\n"
    "MATERIAUX\nTOUT MATERIAU 1\nAPPUI\n1 NOEUD 1 DX DY\n2 NOEUD 11 DY\nSECTIONS\n  EFFORT DEPLA 1 A 10\n"
    "  SECTION RELATIF 0, 1\n";
const std::string MASSES = "MASSES\nBARRE TOUT\nNOEUD 6 DIAGONALE 0.5 0.5 0.\n";
// The footbridge of 40 m in twenty bars of steel (EI = 2.1E8 x 0.0395,
// 2 t/m from its section and weight), masses of its bars only.
const std::string PASSERELLE =
    LIGNE_DE_BARRES(20, 2.0, 2, 60) +
    "CARAC\n1 A 20 SX 0.2548 IZ 0.0395\nMATERIAU 1 'ACIER'\nYOUNG 2.1E8 POISSON 0.3 POIDSVOL 78.5 ACCELERATION 10.\n"
    "MATERIAUX\nTOUT MATERIAU 1\nAPPUI\n1 NOEUD 1 DX DY\n2 NOEUD 21 DY\nSECTIONS\n  EFFORT DEPLA 1 A 20\n"
    "  SECTION RELATIF 0, 1\nMASSES\nBARRE TOUT\n";
// A concrete column of 5 m in eight bars clamped at its foot (EI = 30E6 x
// 0.0072), 100 kN on its head, that load case computed.
const std::string COLONNE =
    LIGNE_DE_BARRES(8, 0.625, 1, 40, true) +
    "CARAC\nTOUT SX 0.24 IZ 0.0072\nAPPUI\n1 NOEUD 1 DX DY RZ\nMATERIAU 1 'BETON'\nYOUNG 30E6\nPOISSON 0.2\n"
    "MATERIAUX\nTOUT MATERIAU 1\nSECTIONS EFFORT DEPLA TOUT SECTION RELATIF 0, 1\n"
    "CHARG 1 'compression'\nNOEUD 9 FY -100\nEXECUTER\n";

struct Cas {
  const char* nom;
  std::string donnees, calcul, moins, raide, remise, resultats;
  const char* ligne;  // the listing's line whose first number is checked
  double attendu, tolerance;
};

// The listing from its first results block on, without what belongs to the
// page or the pass (headers, message counts, times).
std::string RESULTATS(const std::string& lis) {
  std::istringstream in(lis.substr(std::min(lis.find(" --- RESULTATS"), lis.size())));
  std::string r;
  for (std::string l; std::getline(in, l);)
    if (l.find("PROGRAMME QOR") == std::string::npos && l.find("Nombre de messages") == std::string::npos &&
        l.find("Temps ") == std::string::npos && l.find("fin d'execution") == std::string::npos &&
        l.find("Nom projet") == std::string::npos)
      r += l + "\n";
  return r;
}

// The first number after `ligne` in the listing.
double NOMBRE_APRES(const std::string& lis, const std::string& ligne) {
  const std::size_t p = lis.find(ligne);
  if (p == std::string::npos) return NAN;
  std::istringstream in(lis.substr(p + ligne.size()));
  double v = NAN;
  in >> v;
  return v;
}

class DepartModes : public ProgrammeCalcul {
 protected:
  // The data's runs `avant`, then the case's run and its listing (e.lis):
  // that listing and the error file.
  std::pair<std::string, std::string> passer(const Cas& c, const std::string& avant) {
    DONNEES("d.qor", "ERREUR 'e.err'\nLISTING 'a.lis'\nPAGE 100000\n" + c.donnees + avant + "LISTING 'e.lis'\n" +
                         c.calcul + c.resultats + "FINIR\n");
    EXPECT_EQ(EXECUTER({"d.qor"}), 0) << sortie_;
    return {essai_calcul::LIRE(dir_ / "e.lis"), essai_calcul::LIRE(dir_ / "e.err")};
  }
};

}  // namespace

// Hand values: the beam's first mode by Rayleigh's quotient on sin(pi x /
// L), w^2 = (pi^4 EI / 2 L^3) / (m L / 2 + M) = 818.24 / 0.8925: 4.819 Hz (an
// upper bound; the ten lumped bars are 0.3 % under it); the footbridge's
// (pi / 2 L^2) sqrt(EI / m) = 2.00 Hz; the column's Euler load pi^2 EI / 4 L^2
// = 21318 kN, 213.18 times the load.
TEST_F(DepartModes, TheListingDoesNotDependOnTheStart) {
  const double rayleigh = std::sqrt(std::pow(std::numbers::pi, 4) * 16800 / 2000 / (0.3925 + 0.5)) / (2 * std::numbers::pi);
  const double passerelle = std::numbers::pi / (2 * 1600.0) * std::sqrt(2.1e8 * 0.0395 / (0.2548 * 78.5 / 10));
  const double euler = std::numbers::pi * std::numbers::pi * 30e6 * 0.0072 / (4 * 25.0) / 100;
  const Cas cas[] = {
      {"poutre et masse", POUTRE + MASSES, "EXECUTER MODE\n", "EXECUTER MODE 2\n", "CARAC\n1 A 5 SX 0.01 IZ 1.3E-4\n",
       "CARAC\n1 A 5 SX 0.01 IZ 8E-5\n", "RESULTATS\nMODE 1 A 3 FREQUENCES DEPLA\nFIN\n", "Frequence    :", rayleigh,
       0.005},
      {"passerelle", PASSERELLE, "EXECUTER MODE\n", "EXECUTER MODE 3\n", "CARAC\n1 A 10 SX 0.2548 IZ 0.05\n",
       "CARAC\n1 A 10 SX 0.2548 IZ 0.0395\n", "RESULTATS\nMODE TOUT FREQUENCES DEPLA\nFIN\n", "Frequence    :",
       passerelle, 0.005},
      {"colonne", COLONNE, "EXECUTER FLAMB CHARG 1 MODE 4\n", "EXECUTER FLAMB CHARG 1 MODE 1\n",
       "CARAC\n1 A 4 SX 0.24 IZ 0.01\n", "CARAC\n1 A 4 SX 0.24 IZ 0.0072\n", "RESULTATS FLAMB TOUT MODE DEPLA\n",
       "Coeff critique (val propre)  :", euler, 0.001},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    const auto [seul, err_seul] = passer(c, "");
    const std::string ref = RESULTATS(seul);
    ASSERT_NE(ref.find("RESULTATS DU MODE"), std::string::npos) << seul;
    EXPECT_NEAR(NOMBRE_APRES(seul, c.ligne), c.attendu, c.tolerance * c.attendu) << seul;
    const std::pair<const char*, std::string> avants[] = {
        {"apres le meme calcul", c.calcul},
        {"apres moins de modes", c.moins},
        {"apres une structure plus raide", c.raide + c.calcul + c.remise},
    };
    for (const auto& [quoi, avant] : avants) {
      SCOPED_TRACE(quoi);
      const auto [lis, err] = passer(c, avant);
      EXPECT_EQ(RESULTATS(lis), ref);
      EXPECT_EQ(err.find("1150"), std::string::npos) << err;
      EXPECT_EQ(err.find("autre structure"), std::string::npos) << err;
    }
  }
}

// Modes stored for the beam without its added mass are not those of the
// beam with it (the total mass differs): warning 1150/2 once, and the run
// from its own start vectors gives the listing of the run alone.
TEST_F(DepartModes, ModesOfAnotherStructureAreNotAStart) {
  const Cas c{"poutre", POUTRE + MASSES, "EXECUTER MODE\n", "", "", "", "RESULTATS\nMODE 1 A 3 FREQUENCES DEPLA\nFIN\n",
              "", 0, 0};
  const std::string seul = RESULTATS(passer(c, "").first);
  DONNEES("d.qor", "ERREUR 'e.err'\nLISTING 'a.lis'\nPAGE 100000\n" + POUTRE + "MASSES\nBARRE TOUT\nEXECUTER MODE\n" +
                       MASSES + "LISTING 'e.lis'\n" + c.calcul + c.resultats + "FINIR\n");
  EXPECT_EQ(EXECUTER({"d.qor"}), 0) << sortie_;
  const std::string err = essai_calcul::LIRE(dir_ / "e.err");
  EXPECT_EQ(essai_qor::COMPTER(err, "attention, mode propre : modes stockes obtenus sur une autre structure, calcul "
                                    "repris sans eux"),
            1u)
      << err;
  EXPECT_EQ(RESULTATS(essai_calcul::LIRE(dir_ / "e.lis")), seul);
}
