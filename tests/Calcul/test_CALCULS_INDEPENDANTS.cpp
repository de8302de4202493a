// Every run kind gives the same stored results and the same listing whatever
// ran before it: alone, after each other kind (itself included), and on a
// project saved before any run and reopened, in the same program and in
// another. One small structure carries the data of every kind: a two-bar
// deck on three supports (a fire section on its bars, masses, a deck for the
// moving loads) and, beside it, a beam on nonlinear foundation springs; the
// project holds the drawing settings too (the parameters of qor.par, the
// plotter in colour), and a drawing of results saved to a file is one more
// kind, whose file must be the same byte for byte.
//
// For each kind B one program runs the chain B, A1, B, A2, B, ..., then
// closes, reopens the project saved before the first run and runs B again;
// a second program reopens that project and runs B once more. After each B
// its listing goes to a file of its own and the base is saved as a project:
// each listing is compared with the first one without the page headers and
// the decoding pass's summaries, and each stored record of the first
// project with the same record of the later one, word for word. The eigen
// runs start from the modes a run before stored on the same structure: their
// listings agree to the digit, their records as reals to the eigen
// tolerance (the last bits of a converged mode depend on its start).
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "PROGRAMME_CALCUL.hpp"
#include "Veld/VLD_PARAMETRES_MOD.hpp"

namespace {

using essai_calcul::ProgrammeCalcul;
namespace fs = std::filesystem;

// The structure and the data of every kind, before any run.
const char* const DONNEES = R"(STRUCTURE 6 4 4
OPTIONS PLAN
NBPTE 40
NOEUD
1 0.  0.
2 5.  0.
3 10. 0.
4 0.  -5.
5 5.  -5.
6 10. -5.
BARRE
1 1 2
2 2 3
3 4 5
4 5 6
APPUI
1 NOEUD 1 DX DY
2 NOEUD 3 DY
3 NOEUD 5 DX DY RZ
4 NOEUD 2 DX
AMORTISSEMENT 1 MODE TOUT TAUX 0.05
MATERIAU 1 'BETON C30/37'
YOUNG FEU EC2 KPA FCK 30 SIGNE OUI
POISSON 0.2 POIDSVOL 25 TEMPERATURE 1E-5 ACCELERATION 10.
GRANULATS SILICEUX CONDUCTIVITE EC2 CONDINF MASSEVOL 2400 TENEUREAU 0.015 EMISSIVITE 0.7
MATERIAUX
TOUT MATERIAU 1
SECTIONS EFFORT DEPLA TOUT SECTION RELATIF 0, 0.5, 1
EXPOSITION 1 EXPO1
EXPOSITION 2 EXPO3
SECTION 1 'POUTRE 30x60'
RECTANGLE HAUTEUR 0.6 LARG 0.3 MATERIAU 1 MAILLE 0.1
EXPOSITION WY 1 VY 1 WZ 1 VZ 2
TYPEACIER 1 'HA20' ACIERS2 0.02 YOUNG 2E8 BARREAU 500000
ARMATURES 1 'POUTRE'
TYPEACIER 1 POSITION 3 GENRE WY 0.05
TYPEACIER 1 POSITION 3 GENRE VY 0.05
CARAC
1 A 2 SX 0.18 IZ 0.0054 VY 0.3 WY 0.3
1 A 2 SECTION 1 ARMATURES 1
FONDATION 3, 4 SX 1. IZ 100.
SEUILS MOINS PLUS KFY 20.
ZONE 1 KFX 100. KFY 100. ABSCISSE 5.
MASSES
BARRE 1 A 2 MASSES
CHARG 1 'charge de service'
BARRE 1, 2 UNIFORME FY -25
NOEUD 3 FX -100
CHARG 2 'force sur la fondation'
NOEUD 5 FY -1500.
PHASAGE 1 'tout' ACTIVER APPUI TOUT
ET ACTIVER BARRE TOUT AGE 28
CHARG
POIDS 1
FIN PHASAGE
FEU 1 'ISO 834 - 30 min' FINLISTE 30 TEMPERATURE 20
INCEN 1 'R30' FEU 1 CHARG 1
INCEN 2 'R30 sur le phasage' FEU 1 PHASAGE 1
TABLIER CLASSE 1
PARAMETRE 0.25
BARRE 1 A 2
ZONES
1 LARG 3.0
SURCH 1 'LM1 caracteristique'
EFFORT MZ
ZONE 1
LM1 CARAC
SURCH 2 'Camions Bc'
EFFORT MZ
ZONE 1
CAMION DIRECTION 3
SPECTRE 1 EUROCODE HORIZONTALE AX 2.45 SOL 1.2 PERIODE 0.15 0.5 2. 4.
  VERTICALE AX 2.2 PERIODE 0.05 0.15 1. 4.
SPECTRE 10 CQC SPECTRE 1 VALEUR X 1. Y 0.3 Z 0. QUADRATIQUE
ACCELEROGRAMME 1 'impulsion'
PASTEMPS 0.01
ACCELERATIONS LISTER
AX 0, 0.3, 0.6, 0.9, 1.2, 0.9, 0.6, 0.3, 0, 0
DYNAMIQUE CHARG 2 'Pietons'
PASTEMPS 0.01 DUREE 0.1 MODE 1
BARRE 1 A 2 FY 1.
PARAMDESSIN
TRACEUR 15 COULEUR
)";

// A run kind: the heading its results are listed under, its runs (with
// those it needs before it) and the listing of its results; whether it
// stores results (the data listing stores none). A drawing saves its file
// under the name of the piece ("@" in its commands).
struct Genre {
  const char* nom;
  const char* titre;
  const char* calcul;
  bool ecrit = true;
  bool propres = false;  // runs on modes, which start from the stored ones
};
constexpr const char* DESSIN = "dessin";
std::string CALCUL(const Genre& g, const std::string& nom) {
  std::string c = g.calcul;
  for (std::size_t p = c.find('@'); p != std::string::npos; p = c.find('@', p + nom.size())) c.replace(p, 1, nom);
  return c;
}
const Genre GENRES[] = {
    {"charges", "RESULTATS DU CHARGEMENT :        2", "EXECUTER\nRESULTATS CHARG 1, 2 NOEUD TOUT APPUI TOUT BARRE TOUT\n"},
    {"phasage", "RESULTATS DU PHASAGE :        1", "EXECUTER PHASAGE\nRESULTATS PHASAGE 1 NOEUD TOUT APPUI TOUT BARRE TOUT\n"},
    {"lm1", "RESULTATS DE LA SURCHARGE :        1", "EXECUTER SURCH 1\nRESULTATS SURCH 1 APPUI TOUT BARRE TOUT\nLISTER SURCH 1\n"},
    {"bc", "RESULTATS DE LA SURCHARGE :        2", "EXECUTER SURCH 2\nRESULTATS SURCH 2 APPUI TOUT BARRE TOUT\nLISTER SURCH 2\n"},
    {"modes", "RESULTATS DU MODE PROPRE :        1", "EXECUTER MODE\nRESULTATS MODE TOUT FREQUENCES DEPLA\n", true, true},
    {"spectre", "RESULTATS REPONSE SPECTRALE :       10", "EXECUTER MODE\nEXECUTER SPECT\nRESULTATS SPECT 10 BARRE TOUT EFFORT APPUI\n", true, true},
    {"accelerogramme", "RESULTATS DE L HISTORIQUE :        1", "EXECUTER MODE\nEXECUTER ACCELEROGRAMME\nRESULTATS\nHISTO 1 NOEUD 2 DEPLA APPUI EFFORT\n", true, true},
    {"dynamique", "RESULTATS DE L HISTORIQUE :        2", "EXECUTER MODE\nEXECUTER DYNAMIQUE 2\nRESULTATS\nHISTO 2 NOEUD 2 DEPLA APPUI EFFORT\n", true, true},
    {"flambement", "RESULTATS DU MODE CRITIQUE :        2", "EXECUTER CHARG 1\nEXECUTER FLAMB CHARG 1\nRESULTATS FLAMB TOUT MODE DEPLA\n", true, true},
    {"incendie", "RESULTATS CHARGE INCENDIE :        1",
     "EXECUTER INCEN\nRESULTATS INCEN 1, 2 NOEUD TOUT APPUI TOUT BARRE TOUT\nRESULTATS INCEN 1 BARRE 1 CARAC CHAUD\n"},
    {"ressorts", "RESULTATS CHARGE RESSORT NL :        2", "EXECUTER 2 FONDATION\nRESULTATS FONDATION 2 NOEUD TOUT APPUI TOUT\n"},
    {DESSIN, "RESULTATS DU CHARGEMENT :        1", "EXECUTER\nRESULTATS CHARG 1 APPUI TOUT\nDESSIN\nEFFORT MZ CHARG 1\nSAUVER '@.ps'\n"},
    // the user's load cases and phases, whatever ran (a run's own working
    // records are not among them)
    {"donnees", "DEFINITION DU PHASAGE :    1", "LISTER CHARG\nLISTER PHASAGE\n", false},
};
constexpr std::size_t NB_GENRES = std::size(GENRES);
// What may run before B: every kind, and a run of a case that does not
// exist (it computes nothing).
std::vector<Genre> AVANTS() {
  std::vector<Genre> a(std::begin(GENRES), std::end(GENRES));
  a.push_back({"un calcul de rien", "", "EXECUTER 99 CHARG\n"});
  return a;
}
// The names of the pieces of a chain: "b0" alone, "b<i>" after the i-th of
// AVANTS (from 1), "repris" after the reopening, "autre" in the second
// program.
std::string apres(std::size_t i) { return "b" + std::to_string(i); }

// B's run, its listing to <nom>.lis, the base saved as project <nom>.
std::string B(const Genre& b, const std::string& nom) {
  return "LISTING '" + nom + ".lis'\n" + CALCUL(b, nom) + "ENREGISTRER '" + nom + "'\n";
}
std::string CHAINE(const Genre& b) {
  std::string d = std::string("ERREUR 'chaine.err'\nLISTING 'donnees.lis'\n") + DONNEES + "ENREGISTRER 'depart'\n" +
                  B(b, apres(0));
  const std::vector<Genre> avants = AVANTS();
  for (std::size_t i = 0; i < avants.size(); ++i)
    d += "LISTING 'a" + std::to_string(i + 1) + ".lis'\n" + CALCUL(avants[i], "a" + std::to_string(i + 1)) +
         B(b, apres(i + 1));
  return d + "FERMER\nPROJET 'depart'\n" + B(b, "repris") + "FINIR\n";
}
std::string AUTRE(const Genre& b) { return "ERREUR 'autre.err'\nPROJET 'depart'\n" + B(b, "autre") + "FINIR\n"; }

// The program started on `donnees` in `dir` (its console in console.txt),
// not waited for.
pid_t LANCER(const fs::path& dir, const std::string& donnees) {
  std::ofstream(dir / "donnees.qor") << donnees;
  posix_spawn_file_actions_t fa;
  posix_spawn_file_actions_init(&fa);
  posix_spawn_file_actions_addchdir_np(&fa, dir.c_str());
  posix_spawn_file_actions_addopen(&fa, 0, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&fa, 1, "console.txt", O_WRONLY | O_CREAT | O_TRUNC, 0644);
  posix_spawn_file_actions_adddup2(&fa, 1, 2);
  std::string qor = essai_qor::QOR, arg = "donnees.qor";
  char* argv[] = {qor.data(), arg.data(), nullptr};
  pid_t pid = -1;
  if (posix_spawn(&pid, qor.c_str(), &fa, nullptr, argv, environ) != 0) pid = -1;
  posix_spawn_file_actions_destroy(&fa);
  return pid;
}
int ATTENDRE(pid_t pid) {
  int statut = 0;
  if (pid <= 0 || ::waitpid(pid, &statut, 0) != pid) return -2;
  return WIFEXITED(statut) ? WEXITSTATUS(statut) : 128 + WTERMSIG(statut);
}

// The programs, one directory each, four at a time; their exit codes.
std::vector<int> EXECUTER_TOUS(const std::vector<std::pair<fs::path, std::string>>& travaux) {
  constexpr std::size_t ENSEMBLE = 4;
  std::vector<int> codes;
  for (std::size_t debut = 0; debut < travaux.size(); debut += ENSEMBLE) {
    std::vector<pid_t> pids;
    for (std::size_t i = debut; i < std::min(travaux.size(), debut + ENSEMBLE); ++i)
      pids.push_back(LANCER(travaux[i].first, travaux[i].second));
    for (pid_t p : pids) codes.push_back(ATTENDRE(p));
  }
  return codes;
}

// A listing without what belongs to the page or to the decoding pass: the
// page headers (date, page number, units), the run times, the message
// counts of the pass, the end of the program and the blank lines it ends
// with (a last page begun for the end of the program alone).
std::vector<std::string> LISTING(const fs::path& f) {
  std::vector<std::string> lignes;
  std::istringstream in(essai_qor::LIRE(f));
  for (std::string l; std::getline(in, l);) {
    if (l.find("PROGRAMME QOR Version") != std::string::npos || l.find("Temps ") != std::string::npos ||
        l.find("Valeurs dans les unites des donnees") != std::string::npos ||
        l.find("Nombre de messages d") != std::string::npos || l.find("fin d'execution") != std::string::npos)
      continue;
    lignes.push_back(l);
  }
  while (!lignes.empty() && lignes.back().find_first_not_of(' ') == std::string::npos) lignes.pop_back();
  return lignes;
}
// The first line where two listings part, or "" when they agree.
std::string ECART(const std::vector<std::string>& a, const std::vector<std::string>& b) {
  const auto [i, j] = std::mismatch(a.begin(), a.end(), b.begin(), b.end());
  if (i == a.end() && j == b.end()) return "";
  return "ligne " + std::to_string(i - a.begin() + 1) + " :\n  " + (i == a.end() ? "(fin)" : *i) + "\n  " +
         (j == b.end() ? "(fin)" : *j);
}

// The words of every sub-entity of the entities of the open base (those of
// `seules` only, when given), block by block (the last block with its tail).
using Contenu = std::map<std::string, std::map<std::int32_t, std::vector<std::int32_t>>>;
Contenu LIRE_BASE(const Contenu* seules) {
  Contenu c;
  int ier = 0;
  std::int32_t etat = 0, nb = 0;
  std::array<std::int32_t, 10> desc{};
  VLD_ETAT_BASE(1, etat, desc, ier);
  const std::int32_t W = std::max(desc[3], 1);
  std::vector<std::string> noms(4096);
  VLD_LISTAGE_ENTITES(1, " ", 1, "~", 1, std::int32_t(noms.size()), nb, noms, ier);
  EXPECT_EQ(ier, 0);
  EXPECT_LE(nb, std::int32_t(noms.size()));
  constexpr int SLOT = 5;
  for (std::int32_t k = 0; k < std::min<std::int32_t>(nb, std::int32_t(noms.size())); ++k) {
    std::string nom = noms[std::size_t(k)];
    nom.erase(nom.find_last_not_of(' ') + 1);
    if (seules && !seules->count(nom)) continue;
    VLD_OUVERTURE_CONNEXION(1, SLOT, nom, int(nom.size()), ier);
    if (ier != 0) {
      ADD_FAILURE() << nom;
      continue;
    }
    std::vector<std::int32_t> numeros(65536);
    std::int32_t n = 0;
    VLD_LISTAGE_S_ENTITES(SLOT, 1, VLD_PARAMETRES_MOD::VLD_PAR_MAX_S_ENTITE, std::int32_t(numeros.size()), n, numeros,
                          ier);
    for (std::int32_t s = 0; s < std::min<std::int32_t>(n, std::int32_t(numeros.size())); ++s) {
      VLD_OUVERTURE_S_ENTITE(SLOT, numeros[std::size_t(s)], 3, ier);
      if (ier != 0) continue;
      auto& mots = c[nom][numeros[std::size_t(s)]];
      std::vector<std::int32_t> bloc(static_cast<std::size_t>(W));
      for (int e = 0; e == 0;) {
        VLD_TRANSFERT_ENTIER(bloc.data(), W, e);
        if (e == 0) mots.insert(mots.end(), bloc.begin(), bloc.end());
      }
      VLD_FERMETURE_S_ENTITE(ier);
    }
    VLD_FERMETURE_CONNEXION(SLOT, ier);
  }
  return c;
}

class CalculsIndependants : public ProgrammeCalcul {
 protected:
  // The records of project `nom` in the folder `sous` of the test's
  // directory; the engine is sized once, then each project is opened in
  // place of the one before.
  Contenu projet(const std::string& sous, const std::string& nom, const Contenu* seules = nullptr) {
    const std::string ind = sous + "/" + nom + ".qoi", dat = sous + "/" + nom + ".qod";
    if (!ouverte_) {
      ouvrir_base(ind, dat);
    } else {
      int ier = 0;
      VLD_FERMETURE_BASE(1, ier);
      VLD_OUVERTURE_BASE(false, 1, 61, int(ind.size()), ind, 62, int(dat.size()), dat, ier);
      EXPECT_EQ(ier, 0) << ind << " : " << VLD_TEXTE_DERNIERE_ERREUR();
    }
    return ouverte_ ? LIRE_BASE(seules) : Contenu{};
  }
};

// What B's run wrote: the records of its first project that the project
// saved before any run does not hold as they are.
Contenu ECRIT(const Contenu& avant, const Contenu& apres_b) {
  Contenu c;
  for (const auto& [nom, sous] : apres_b) {
    const auto it = avant.find(nom);
    for (const auto& [s, mots] : sous)
      if (it == avant.end() || !it->second.count(s) || it->second.at(s) != mots) c[nom][s] = mots;
  }
  return c;
}
// The 8-byte real of words k and k + 1 of a record.
double REEL(const std::vector<std::int32_t>& m, std::size_t k) {
  double x = 0;
  std::memcpy(&x, m.data() + k, sizeof x);
  return x;
}
// Whether two records agree as reals: of the same length, every word that
// differs lies in a real (paired with the word before or after it) whose
// two values agree to 1e-9 of the larger, or to 1e-12 of the largest real
// of the records (what is zero to rounding).
bool PROCHES(const std::vector<std::int32_t>& a, const std::vector<std::int32_t>& b) {
  if (a.size() != b.size()) return false;
  double echelle = 0;
  for (std::size_t k = 0; k + 1 < a.size(); ++k)
    for (const double x : {REEL(a, k), REEL(b, k)})
      if (std::isnormal(x) && std::fabs(x) < 1e100) echelle = std::max(echelle, std::fabs(x));
  const auto reel_proche = [&](std::size_t k) {
    const double x = REEL(a, k), y = REEL(b, k);
    return std::isfinite(x) && std::isfinite(y) &&
           std::fabs(x - y) <= std::max(1e-9 * std::max(std::fabs(x), std::fabs(y)), 1e-12 * echelle);
  };
  for (std::size_t i = 0; i < a.size(); ++i)
    if (a[i] != b[i] && !((i >= 1 && reel_proche(i - 1)) || (i + 1 < a.size() && reel_proche(i))))
      return false;
  return true;
}
// The records of `ecrit` that another project does not hold as they are
// (as reals to the eigen tolerance: `reels`); the decoding state is not a
// result.
std::vector<std::string> RECORDS_CHANGES(const Contenu& ecrit, const Contenu& autre, bool reels) {
  std::vector<std::string> changes;
  for (const auto& [nom, sous] : ecrit) {
    if (nom == "+j") continue;
    const auto it = autre.find(nom);
    for (const auto& [s, mots] : sous)
      if (it == autre.end() || !it->second.count(s) ||
          (it->second.at(s) != mots && !(reels && PROCHES(mots, it->second.at(s)))))
        changes.push_back(nom + " (" + std::to_string(s) + ")");
  }
  return changes;
}

TEST_F(CalculsIndependants, EveryRunKindAfterEveryOther) {
  // The program's parameters with a small work memory and base (32 MiB,
  // 64 MiB): enough for this structure, and quick to start.
  std::string par = essai_qor::LIRE(std::string(QOR_RUNTIME_DIR) + "/qor.par");
  const auto l2 = par.find('\n') + 1;
  par.replace(l2, par.find_first_not_of("0123456789 ", l2) - l2, "32    64                    ");
  std::vector<std::pair<fs::path, std::string>> chaines, autres;
  for (const Genre& b : GENRES) {
    const fs::path d = dir_ / b.nom;
    fs::create_directories(d);
    std::ofstream(d / "qor.par", std::ios::binary) << par;
    chaines.push_back({d, CHAINE(b)});
    autres.push_back({d, AUTRE(b)});
  }
  const std::vector<int> codes = EXECUTER_TOUS(chaines);
  const std::vector<int> codes_autres = EXECUTER_TOUS(autres);
  for (std::size_t g = 0; g < NB_GENRES; ++g) {
    const Genre& b = GENRES[g];
    const fs::path d = dir_ / b.nom;
    SCOPED_TRACE(b.nom);
    ASSERT_EQ(codes[g], 0) << essai_qor::LIRE(d / "console.txt");
    ASSERT_EQ(codes_autres[g], 0) << essai_qor::LIRE(d / "console.txt");
    const std::vector<std::string> seul = LISTING(d / (apres(0) + ".lis"));
    ASSERT_NE(essai_qor::LIRE(d / (apres(0) + ".lis")).find(b.titre), std::string::npos)
        << essai_qor::LIRE(d / (apres(0) + ".lis"));
    const Contenu ref = ECRIT(projet(b.nom, "depart"), projet(b.nom, apres(0)));
    // what B stored beside the decoding state ("+j", not a result)
    std::string resultats;
    for (const auto& [nom, sous] : ref)
      if (nom != "+j") resultats += nom + " ";
    ASSERT_EQ(resultats.empty(), !b.ecrit) << resultats;
    std::vector<std::pair<std::string, std::string>> suites;  // (piece, what ran before)
    const std::vector<Genre> avants = AVANTS();
    for (std::size_t i = 1; i <= avants.size(); ++i) suites.push_back({apres(i), std::string("apres ") + avants[i - 1].nom});
    suites.push_back({"repris", "projet repris"});
    suites.push_back({"autre", "projet repris par un autre programme"});
    for (const auto& [piece, avant] : suites) {
      SCOPED_TRACE(avant);
      EXPECT_EQ(ECART(seul, LISTING(d / (piece + ".lis"))), "");
      EXPECT_EQ(RECORDS_CHANGES(ref, projet(b.nom, piece, &ref), b.propres), std::vector<std::string>{});
      if (b.nom == std::string_view(DESSIN)) {
        const std::string dessin = essai_qor::LIRE(d / (piece + ".ps"));
        EXPECT_NE(dessin.find("showpage"), std::string::npos);
        EXPECT_TRUE(dessin == essai_qor::LIRE(d / (apres(0) + ".ps")));
      }
    }
  }
}

}  // namespace
