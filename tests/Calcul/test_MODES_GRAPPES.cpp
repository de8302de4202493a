// The eigen runs list eigenvalues, whatever was asked and ran before: on
// structures whose eigenvalues crowd (independent piers or cantilevers a
// fraction of a per cent apart, a shear-weak column), `MODE n` and `MODE
// n + k` list the same first n values, and so does the same run alone,
// twice, and after a run of six modes; each value is the structure's own
// (the listings once gave critical factors inside a cluster, between two
// eigenvalues, that moved with what ran before, and periods of which one
// was listed twice). References: the closed form of each bar (a dense
// solve of its element matrices) and an independent model of the column.
#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include "PROGRAMME_CALCUL.hpp"

namespace {

using essai_calcul::ProgrammeCalcul;

// nb one-bar (or two-bar) cantilevers 4 m high, 3 m apart, EI = 6E4: their
// nodes, bars, sections and supports.
std::string CONSOLES(int nb, int barres_par_console) {
  const int nn = nb * (barres_par_console + 1);
  std::ostringstream d;
  d << "STRUCTURE " << nn << ' ' << nb * barres_par_console << ' ' << nb << "\nOPTIONS PLAN\nNBPTE "
    << 2 * nb * barres_par_console + 2 << "\nNOEUD\n";
  for (int i = 0; i < nb; ++i)
    for (int j = 0; j <= barres_par_console; ++j)
      d << 10 * (i + 1) + j << ' ' << 3 * i << ' ' << 4.0 * j / barres_par_console << '\n';
  d << "BARRE\n";
  for (int i = 0, b = 1; i < nb; ++i)
    for (int j = 0; j < barres_par_console; ++j, ++b) d << b << ' ' << 10 * (i + 1) + j << ' ' << 10 * (i + 1) + j + 1 << '\n';
  d << "CARAC\nTOUT SX 0.2 IZ 0.002\nMATERIAU 1 'M'\nYOUNG 30000000 POISSON 0.2 POIDSVOL 0\nMATERIAUX\nTOUT MATERIAU 1\n"
       "APPUI\n";
  for (int i = 0; i < nb; ++i) d << i + 1 << " NOEUD " << 10 * (i + 1) << " DX DY RZ\n";
  d << "SECTIONS\n  EFFORT DEPLA TOUT\n  SECTION RELATIF 0, 1\n";
  return d.str();
}

// Head loads 1000, 1010, ... kN (1 % apart), that case computed.
std::string CHARGES_EN_TETE(int nb, double pas) {
  std::ostringstream d;
  d << "CHARG 1 'P'\n";
  for (int i = 0; i < nb; ++i) d << "NOEUD " << 10 * (i + 1) + 1 << " FY " << -1000.0 * (1 + pas * i) << '\n';
  d << "EXECUTER\n";
  return d.str();
}

// The shear-weak column of 8 bars, 6 m (SY 0.02), 10000 kN on its head.
const std::string COLONNE =
    "STRUCTURE 9 8 1\nOPTIONS PLAN\nNBPTE 40\nNOEUD\n1 0. 0\n2 0. 0.75\n3 0. 1.5\n4 0. 2.25\n5 0. 3\n6 0. 3.75\n"
    "7 0. 4.5\n8 0. 5.25\n9 0. 6\nBARRE\n1 1 2\n2 2 3\n3 3 4\n4 4 5\n5 5 6\n6 6 7\n7 7 8\n8 8 9\n"
    "CARAC\n1 A 8 SX 0.27 SY 0.02 IZ 0.0675\nMATERIAU 1 'ACIER'\nYOUNG 3E7 POISSON 0.25 POIDSVOL 0.\nMATERIAUX\n"
    "TOUT MATERIAU 1\nAPPUI\n1 NOEUD 1 DX DY RZ\nCHARG 1 'P en tete'\nNOEUD 9 FY -10000.\nEXECUTER\n";

// Six massless piers of two bars, head masses 50, 50.05, ... t (0.1 %
// apart) on both translations.
std::string PILES() {
  std::ostringstream d;
  d << CONSOLES(6, 2) << "MASSES\n";
  for (int i = 0; i < 6; ++i) d << "NOEUD " << 10 * (i + 1) + 2 << " DIAGONALE " << 50.0 * (1 + 0.001 * i) << ' ' << 50.0 * (1 + 0.001 * i) << " 0\n";
  return d.str();
}

// The numbers the listing gives after each `ligne`, as printed.
std::vector<std::string> VALEURS(const std::string& lis, const std::string& ligne) {
  std::vector<std::string> v;
  for (std::size_t p = lis.find(ligne); p != std::string::npos; p = lis.find(ligne, p + 1)) {
    std::istringstream in(lis.substr(p + ligne.size()));
    std::string s;
    in >> s;
    v.push_back(s);
  }
  return v;
}

struct Cas {
  const char* nom;
  std::string donnees;
  std::string executer;   // the run, " MODE n" appended (nothing: the default count)
  std::string resultats;  // what follows: its options and its listing
  const char* ligne;
  int n, plus;                   // MODE n and MODE n + plus (n 0: the run without MODE, which gives two)
  std::vector<double> attendus;  // the first n values
  double tolerance;              // relative: the printed digits
};

class ModesGrappes : public ProgrammeCalcul {};

}  // namespace

TEST_F(ModesGrappes, MemesValeursQuelsQueSoientLeNombreDemandeEtCeQuiAPrecede) {
  const std::string flamb = "EXECUTER FLAMB CHARG 1", lflamb = "\nRESULTATS FLAMB TOUT MODE\nFIN\n";
  const std::string lmode = "RESULTATS MODE TOUT FREQUENCES\nFIN\n";
  const char* coeff = "Coeff critique (val propre)  :";
  const char* periode = "Periode";
  // Each bar's factor: (5.2 - sqrt 19.84) / 0.3 EI / L^2 / P (one element);
  // each pier's period 2 pi sqrt(m L^3 / 3 EI) (the rotation condensed).
  const double c1 = (5.2 - std::sqrt(19.84)) / 0.3 * 6e4 / 16 / 1000;
  std::vector<double> t;
  for (int i = 5; i >= 0; --i) t.push_back(2 * M_PI * std::sqrt(50.0 * (1 + 0.001 * i) * 64 / (3 * 6e4)));
  const Cas cas[] = {
      {"trois consoles a 1 %", CONSOLES(3, 1) + CHARGES_EN_TETE(3, 0.01), flamb, lflamb, coeff, 1, 2, {c1 / 1.02}, 5e-5},
      {"six consoles a 1 %, sans MODE", CONSOLES(6, 1) + CHARGES_EN_TETE(6, 0.01), flamb, lflamb, coeff, 0, 2,
       {c1 / 1.05, c1 / 1.04}, 5e-5},
      {"colonne a cisaillement", COLONNE, flamb, lflamb, coeff, 3, 3, {8.556908, 17.625416, 19.110129}, 5e-5},
      {"six piles a 0.1 %, methode 1", PILES(), "EXECUTER", " METHODE 1\n" + lmode, periode, 6, 2, t, 2e-5},
      {"six piles a 0.1 %, methode 2", PILES(), "EXECUTER", " METHODE 2\n" + lmode, periode, 6, 2, t, 2e-5},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    // The run of n modes (n 0: without MODE) and its listing.
    const auto modes = [&](int n) {
      return c.executer + (n > 0 ? " MODE " + std::to_string(n) : "") + c.resultats;
    };
    // Alone; n + plus; n again after it; twice; after a run of six.
    const char* noms[] = {"seul", "plus", "apres_plus", "deux", "apres_six"};
    std::string d = "ERREUR 'e.err'\nLISTING 'a.lis'\nPAGE 100000\n" + c.donnees;
    d += "LISTING 'seul.lis'\n" + modes(c.n) + "LISTING 'plus.lis'\n" + modes((c.n > 0 ? c.n : 2) + c.plus) +
         "LISTING 'apres_plus.lis'\n" + modes(c.n) + "LISTING 'deux.lis'\n" + modes(c.n) + "LISTING 'a.lis'\n" +
         modes(6) + "LISTING 'apres_six.lis'\n" + modes(c.n) + "FINIR\n";
    DONNEES("d.qor", d);
    ASSERT_EQ(EXECUTER({"d.qor"}), 0) << sortie_;
    const std::string err = essai_calcul::LIRE(dir_ / "e.err");
    EXPECT_EQ(err.find("non converge"), std::string::npos) << err;
    EXPECT_EQ(err.find("iteration max"), std::string::npos) << err;
    const std::vector<std::string> seul = VALEURS(essai_calcul::LIRE(dir_ / "seul.lis"), c.ligne);
    ASSERT_EQ(seul.size(), c.attendus.size());
    for (std::size_t k = 0; k < seul.size(); ++k)
      EXPECT_NEAR(std::stod(seul[k]), c.attendus[k], c.tolerance * c.attendus[k]) << "mode " << k + 1;
    for (const char* nom : noms) {
      std::vector<std::string> v = VALEURS(essai_calcul::LIRE(dir_ / (std::string(nom) + ".lis")), c.ligne);
      ASSERT_GE(v.size(), seul.size()) << nom;
      v.resize(seul.size());
      EXPECT_EQ(v, seul) << nom;
    }
  }
}
