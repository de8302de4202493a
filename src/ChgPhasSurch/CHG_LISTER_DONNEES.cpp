// Data listings of the load cases and of the phases.
#include "ChgPhasSurch/CHG_LISTER_DONNEES.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <string_view>
#include <vector>

#include "ChgPhasSurch/CHGPHAS_CLASSE_ETAT.hpp"
#include "ChgPhasSurch/QOR_CHGPHS_STR_MOD.hpp"
#include "Decode/DEC_MOD.hpp"
#include "Edition/FMT_FORTRAN_MOD.hpp"
#include "Edition/GST_GESTION_EDITION.hpp"
#include "Modele/MDL_MODELE_MOD.hpp"
#include "autres/UNITES_MOD.hpp"

using namespace CHGPHAS_CLASSE_ETAT;
using namespace QOR_CHGPHS_STR_MOD;
using FMT_FORTRAN_MOD::FMT_A;
using FMT_FORTRAN_MOD::FMT_F;
using FMT_FORTRAN_MOD::FMT_G;
using FMT_FORTRAN_MOD::FMT_I;

namespace {

// Longest title or command text part printed on one line.
constexpr std::size_t LG_TITRE = 71;
constexpr std::size_t LG_COMMANDE = 50;

std::string blancs(int n) { return std::string(std::size_t(std::max(n, 0)), ' '); }
std::string G12(double x) { return FMT_G(x, 12, 5); }
std::int32_t entier(double x) { return DEC_MOD::DEC_ENTIER_LU(x); }

// The page-layout side shared by both listings.
struct Sortie {
  int unite;
  CAR_MOD::TabCar& CAR;
  VUES::VueK KA;
  void reserver(int n) const { GST_PREPAR_ECRITURE_NLIGNE_TAB_KA_CAR(n, KA, CAR); }
  void ecrire(std::string_view l) const { UNITES_MOD::ECRIRE_LIGNE(unite, l); }
  void titre_local(int k, std::string t) const {
    while (!t.empty() && t.back() == ' ') t.pop_back();
    int lg = int(t.size());
    GST_DEF_1LIGNE_TITRELOCAL(1, k, lg, t, KA, CAR);
  }
  void titre_local_brut(int k, std::string t) const {
    int lg = int(t.size());
    GST_DEF_1LIGNE_TITRELOCAL(1, k, lg, t, KA, CAR);
  }
  void ecrire_titre_local() const { GST_ECRITURE_TITRELOCAL(1, KA, CAR); }
  // Header of a load case or phase: kept with the 5 lines that follow it.
  void en_tete(const std::string& ligne) const {
    int n = 5;
    GST_INIT_NB_LIGNE_APRES_TITRE(1, n);
    reserver(2);
    ecrire(ligne);
    ecrire("");
    n = 1;
    GST_INIT_NB_LIGNE_APRES_TITRE(1, n);
  }
  void non_defini() const {
    reserver(2);
    ecrire(blancs(20) + "Non defini");
    ecrire("");
  }
  void titre(const CHGPHS0_STR& r) const {
    std::int32_t lg = 0;
    CHGPHS_STR0_LIRE_TITRE(r, lg);
    if (lg <= 0) return;
    std::vector<char> t(std::size_t(std::min<std::size_t>(std::size_t(lg), LG_TITRE)));
    CHGPHS_STR0_LIRE_TITRE(r, lg, t);
    reserver(2);
    ecrire(" Titre : " + std::string(t.begin(), t.end()));
    ecrire("");
  }
  void fin() const {
    GST_INIT_0_TITRE_LOCAL(KA);
    GST_SAUTER_N_LIGNES(1);
  }
};

// A heading line with texts at columns (the first is 1), `lg` characters.
struct Ligne {
  std::string t;
  explicit Ligne(int lg) : t(std::size_t(std::max(lg, 0)), ' ') {}
  Ligne& a(int col, std::string_view s) {
    for (std::size_t i = 0; i < s.size(); ++i) {
      const std::size_t p = std::size_t(col - 1) + i;
      if (p >= t.size()) t.resize(p + 1, ' ');
      t[p] = s[i];
    }
    return *this;
  }
};

// The numbers to list: the stored ones when nb < 1.
bool NUMEROS(bool phase, std::int32_t nb, std::span<const double> liste, std::vector<std::int32_t>& numeros, int& ier) {
  numeros.clear();
  if (nb >= 1) {
    const std::size_t n = std::min(std::size_t(nb), liste.size());
    for (std::size_t u = 0; u < n; ++u) numeros.push_back(entier(liste[u]));
    return true;
  }
  std::int32_t trouves = 0;
  CHGPHS_STR_RECHERCHE_LST_EN_BD(phase, 0, trouves, {}, ier);
  if (ier != 0) return false;
  if (trouves < 1) return true;
  numeros.assign(std::size_t(trouves), 0);
  CHGPHS_STR_RECHERCHE_LST_EN_BD(phase, trouves, trouves, numeros, ier);
  if (ier != 0) return false;
  numeros.resize(std::min(numeros.size(), std::size_t(std::max(trouves, 0))));
  return true;
}

std::vector<double> LIRE_REELS(const CHGPHS0_STR& r, std::int32_t i, std::int32_t n,
                               void (*lire)(const CHGPHS0_STR&, std::span<double>, std::int32_t)) {
  std::vector<double> v(std::size_t(std::max(n, 0)));
  if (n > 0) lire(r, v, i);
  return v;
}

// ======================================================================================
// Load cases
// ======================================================================================

const char* const LIB_FORCE[3][6] = {
    {"Fx", "Fy", "Mz", "  ", "  ", "  "}, {"Mx", "Fz", "My", "  ", "  ", "  "}, {"Fx", "Fy", "Fz", "Mx", "My", "Mz"}};
const char* const LIB_DEPLACEMENT[3][6] = {
    {"Dx", "Dy", "Rz", "  ", "  ", "  "}, {"Rx", "Dz", "Ry", "  ", "  ", "  "}, {"Dx", "Dy", "Dz", "Rx", "Ry", "Rz"}};
const char* const LIB_GRADIENT[3][2] = {{"Gy", "  "}, {"Gz", "  "}, {"Gy", "Gz"}};
const char* const LIB_AXE[3][3] = {{"X", "Y", " "}, {"X", "Y", " "}, {"X", "Y", "Z"}};
const char* const L_NON_OUI[2] = {"non", "oui"};
const char* const L_REL[2] = {"Rel.", "    "};
const char* const L_REP[3] = {"Rep. local", "          ", "Projete   "};

// A label of a 0/1 or 0/1/2 table from a stored real (out of range: blank).
template <std::size_t N>
std::string LIBELLE(const char* const (&t)[N], double x, int w) {
  const std::int32_t k = entier(x);
  return k >= 0 && std::size_t(k) < N ? std::string(t[k]) : blancs(w);
}

struct Groupe {
  const char* titre;
  const char* colonne;
  int premier;  // column of the first label (0: none)
  int lg;       // length of line 2 less 12 per component (-1: fixed 34 / 76)
};
// Words 1..12 (11 has its own heading).
const Groupe GROUPES[13] = {
    {},
    {"- Chargements des noeuds -", "   Noeud", 14, 3},
    {"- Deplacements d'appuis -", "Appui", 11, 0},
    {"- Chargements concentres des barres -", "Barre     Abscisse", 31, 20},
    {"- Deformations concentrees des barres -", "Barre     Abscisse", 31, 20},
    {"- Chargements uniformes des barres -", "Barre", 13, 2},
    {"- Chargements lineairement repartis des barres -", "Barre     Abscisse", 31, 20},
    {"- Deformations uniformes des barres -", "Barre", 13, 2},
    {"- Deformations lineairement reparties des barres -", "Barre     Abscisse", 31, 20},
    {"- Variations uniformes de temperature -", "Barre     variation de temperature", 0, 34},
    {"- Gradient thermique -", "Barre", 11, 0},
    {},
    {"- Precontrainte -", "Cable  Effet : Tension - Pertes ( Instant. + Relaxation + Retrait + Fluage )", 0, 76},
};

class ListeCharge {
 public:
  ListeCharge(const Sortie& s) : s_(s) {
    switch (MDL_MODELE_MOD::MDL_TYPE_PB) {
      case QOR_TYPE_PB::PB_PLAN: P_ = 0; break;
      case QOR_TYPE_PB::PB_GRILLE: P_ = 1; break;
      default: P_ = 2; break;
    }
    ndl_ = std::clamp<int>(MDL_MODELE_MOD::MDL_NB_DDL, 1, 6);
    ndim_ = std::clamp<int>(MDL_MODELE_MOD::MDL_NB_COORD, 2, 3);
  }

  void lister(const CHGPHS0_STR& r) {
    dernier_ = DCX_AUCUN;
    const std::int32_t n = CHGPHS_STR0_NB_INSTR1(r);
    for (std::int32_t i = 1; i <= n; ++i) {
      const auto p = CHGPHS_STR0_PARAMS(r, i);
      if (p[0] == DCX_RETOUR) break;
      T_ = LIRE_REELS(r, i, p[5], CHGPHS_STR0_LIRE_TAB_PARAM);
      const bool tous = p[6] < 0;
      const std::vector<double> liste = tous ? std::vector<double>{} : LIRE_REELS(r, i, p[6], CHGPHS_STR0_LIRE_TAB_LIST);
      if (p[0] == DCX_POIDS_P) {
        poids_propre(tous, liste);
        continue;
      }
      if (!MOT_DE_CHARGE(p[0])) continue;  // no other word in a load case: nothing printed
      if (p[0] != dernier_) en_tete(p[0]);
      if (tous)
        lignes(p[0], "");
      else
        for (double x : liste) lignes(p[0], FMT_I(entier(x), 10));
    }
  }

 private:
  double T(int k) const { return k >= 1 && std::size_t(k) <= T_.size() ? T_[std::size_t(k - 1)] : 0.0; }
  // " G" for T(k1) .. T(k2).
  std::string valeurs(int k1, int k2) const {
    std::string r;
    for (int k = k1; k <= k2; ++k) r += " " + G12(T(k));
    return r;
  }
  // First fields: b1, A6 for all objects (the text given), b1, I10 and the
  // extra blank otherwise.
  static std::string debut(const std::string& num, const char* tous, int apres_tous, int apres_num) {
    return num.empty() ? " " + FMT_A(tous, 6) + blancs(apres_tous) : " " + num + blancs(apres_num);
  }

  void en_tete(std::int32_t mot) {
    const Groupe& g = GROUPES[mot];
    s_.titre_local(1, blancs(8) + g.titre);
    const bool temp = mot == DCX_TEMP_GRAD;
    const int n = temp ? ndim_ - 1 : (g.premier == 0 ? 0 : ndl_);
    Ligne l2(g.premier == 0 ? g.lg : 12 * n + g.lg);
    l2.a(1, g.colonne);
    for (int k = 0; k < n; ++k) {
      const char* lib = temp ? LIB_GRADIENT[P_][k]
                        : (mot == DCX_CHARG_NOEUDS || mot == DCX_CHARG_BARRES_CON || mot == DCX_CHARG_BARRES_UNI ||
                           mot == DCX_CHARG_BARRES_LIN)
                            ? LIB_FORCE[P_][k]
                            : LIB_DEPLACEMENT[P_][k];
      l2.a(g.premier + 12 * k, lib);
    }
    s_.titre_local_brut(2, l2.t);
    s_.ecrire_titre_local();
    dernier_ = mot;
  }

  // The line(s) of one object (num: its number in 10 characters) or of all
  // of them (num empty).
  void lignes(std::int32_t mot, const std::string& num) {
    const int n = ndl_;
    std::string l;
    switch (mot) {
      case DCX_CHARG_NOEUDS:
      case DCX_DEPLA_APPUIS:
        l = num.empty() ? " " + FMT_A("tous ", 6) + "  " : " " + num + "  ";
        l += G12(T(1)) + valeurs(2, n);
        break;
      case DCX_CHARG_BARRES_CON:
      case DCX_DEFOR_BARRES_CON:
        l = debut(num, "toutes", 1, 2) + "  " + " " + G12(T(4)) + " " + LIBELLE(L_REL, T(2), 4) + valeurs(5, n + 4) +
            LIBELLE(L_REP, T(3), 10);
        break;
      case DCX_CHARG_BARRES_UNI:
      case DCX_DEFOR_BARRES_UNI:
        l = debut(num, "toutes", 3, 3) + valeurs(6, n + 5) + LIBELLE(L_REP, T(3), 10);
        break;
      case DCX_CHARG_BARRES_LIN:
      case DCX_DEFOR_BARRES_LIN: {
        s_.reserver(2);
        s_.ecrire(debut(num, "toutes", 1, 2) + "Or" + " " + G12(T(4)) + " " + LIBELLE(L_REL, T(2), 4) +
                  valeurs(6, n + 5) + LIBELLE(L_REP, T(3), 10));
        s_.ecrire(" " + blancs(6) + " " + "Ex" + " " + G12(T(5)) + " " + blancs(4) + valeurs(n + 6, 2 * n + 5) +
                  blancs(10));
        return;
      }
      case DCX_TEMP_UNIFORME:
        l = num.empty() ? " " + FMT_A("toutes", 6) + "   " + valeurs(6, 6) : " " + num + "  " + G12(T(6));
        break;
      case DCX_TEMP_GRAD: {
        const std::string v = ndim_ == 2 ? G12(T(8)) : G12(T(11)) + " " + G12(T(10));
        l = num.empty() ? " " + FMT_A("toutes", 6) + "   " + " " + v : " " + num + "  " + v;
        break;
      }
      case DCX_CABLES_EFFET:
        l = (num.empty() ? "  " + FMT_A("tous", 4) + blancs(6) : " " + num + blancs(12)) +
            LIBELLE(L_NON_OUI, T(1), 3) + (num.empty() ? blancs(7) : blancs(15)) + LIBELLE(L_NON_OUI, T(3), 3) +
            (num.empty() ? blancs(6) : blancs(5)) + valeurs(6, 6) + valeurs(4, 5);
        break;
      default: return;
    }
    s_.reserver(1);
    s_.ecrire(l);
  }

  void poids_propre(bool tous, const std::vector<double>& liste) {
    int c = 0;
    for (int k = 1; k <= ndim_; ++k)
      if (T(k) != 0) c = k;
    const double v = c > 0 ? T(c) : 0.0;
    const std::string debut_titre = "- Poids propre ( suivant l'axe :";
    const int e = 8 + int(debut_titre.size());
    Ligne l1(0);
    l1.a(9, debut_titre).a(e + 1, c > 0 ? LIB_AXE[P_][c - 1] : " ").a(e + 3, v < 0 ? "neg." : "pos.").a(e + 7, ") -");
    s_.titre_local(1, l1.t);
    s_.titre_local_brut(2, "Liste des barres :");
    s_.ecrire_titre_local();
    dernier_ = DCX_POIDS_P;
    if (tous) {
      s_.reserver(1);
      s_.ecrire(" toutes");
      return;
    }
    // 12 numbers a line.
    for (std::size_t k = 0; k < liste.size(); k += 12) {
      std::string l = " ";
      for (std::size_t j = k; j < std::min(liste.size(), k + 12); ++j) l += " " + FMT_I(entier(liste[j]), 10);
      s_.reserver(1);
      s_.ecrire(l);
    }
  }

  const Sortie& s_;
  int P_ = 0, ndl_ = 3, ndim_ = 2;
  std::int32_t dernier_ = DCX_AUCUN;
  std::vector<double> T_;
};

// ======================================================================================
// Phases
// ======================================================================================

const std::string_view LIBELLES[55] = {
    "",
    "Charg. noeuds :",
    "Depla. appuis :",
    "Charg. conc. barres  :",
    "Defor. conc. barres  :",
    "Charg. unif. barres  :",
    "Charg. trap. barres  :",
    "Defor. unif. barres  :",
    "Defor. trap. barres  :",
    "Temp.  variation uniforme barres :",
    "Temp.  gradient thermique barres :",
    "Charg. poids propre barres :",
    "Charg. effet cables  :",
    "Modification de la date",
    "Etat :",
    "Definition enveloppe :",
    "Activer enveloppes :",
    "Activer enveloppes :",
    "Activer  barres :",
    "Activer  barres :",
    "Placer equipage :",
    "Placer equipage :",
    "Activer  appuis :",
    "Activer  appuis :",
    "Desact. enveloppes :",
    "Desact. enveloppes :",
    "Desact.  barres :",
    "Desact.  barres :",
    "Desact.  appuis : ",
    "Desact.  appuis : ",
    "Couler   barres :",
    "Couler   barres :",
    "Decoff.  barres :",
    "Decoff.  barres :",
    "Tendre   cables :",
    "Tendre   cables :",
    "Tendre   bancs :",
    "Tendre   bancs :",
    "Enlever equipages  :",
    "Enlever equipages  :",
    "Veriner  appuis :",
    "Veriner  appuis :",
    "Injecter cables :",
    "Injecter cables :",
    "Detendre cables :",
    "Detendre cables :",
    "Relacher bancs :",
    "Relacher bancs :",
    "Suite  phasages :",
    "Suite  phasages :",
    "Rappel     etat :",
    "Chargement",
    "Modifier appuis :",
    "Modifier appuis :",
    "Fin phasage",
};

const std::string EN_TETE_PHASE = "   Action Ligne  date      --- Description de l'action ---";

void LISTER_PHASE(const Sortie& s, const CHGPHS0_STR& r) {
  s.titre_local_brut(1, EN_TETE_PHASE);
  const std::int32_t n = CHGPHS_STR0_NB_INSTR1(r);
  for (std::int32_t i = 1; i <= n; ++i) {
    const auto p = CHGPHS_STR0_PARAMS(r, i);
    const std::int32_t mot = p[0];
    if (mot == DCX_RETOUR) break;
    if (p[3] >= 1) {
      // The command text, 50 characters a line.
      std::vector<char> c(static_cast<std::size_t>(p[3]));
      CHGPHS_STR0_LIRE_TIT_PROMPT(r, c, i);
      const std::string texte(c.begin(), c.end());
      const std::size_t lignes = (texte.size() + LG_COMMANDE - 1) / LG_COMMANDE;
      s.reserver(int(2 * lignes));
      for (std::size_t k = 0; k < texte.size(); k += LG_COMMANDE) {
        s.ecrire("  => definition dans fichier : " + texte.substr(k, LG_COMMANDE));
        s.ecrire("");
      }
      s.ecrire_titre_local();
    }
    const std::vector<double> T = LIRE_REELS(r, i, p[5], CHGPHS_STR0_LIRE_TAB_PARAM);
    const std::vector<double> liste = LIRE_REELS(r, i, p[6], CHGPHS_STR0_LIRE_TAB_LIST);
    const double T1 = T.empty() ? 0.0 : T[0];
    s.reserver(1);
    std::string desc = PHAS_LIBELLE(mot);
    while (!desc.empty() && desc.back() == ' ') desc.pop_back();
    const int L = int(desc.size());
    const int B = L == 0 ? 9 : 9 * ((L - 1) / 9) + 9;
    const std::string chaine = desc + blancs(B - L);
    const std::string debut = " " + FMT_I(p[1], 10) + " " + FMT_I(p[2], 5);
    switch (mot) {
      case DCX_CHANGER_DATE: s.ecrire(debut + " " + FMT_F(T1, 8, 1) + "   " + desc); continue;
      case DCX_RAPPEL_PHASAGE_ETAT: s.ecrire(debut + blancs(12) + desc); continue;
      case DCX_ETAT_SAUVER:
      case DCX_DEFINIR_ENV:
      case DCX_PLACER_EQUIPAGE:
      case DCX_PLACER_EQUIPAGE_ET: s.ecrire(debut + blancs(12) + chaine + " " + FMT_I(entier(T1), 10)); continue;
      default: break;
    }
    if (p[6] < 0) {
      s.ecrire(debut + blancs(12) + chaine + "('tout')");
      continue;
    }
    const std::size_t d = std::min(std::size_t((72 - B) / 9), liste.size());
    std::string l = debut + blancs(12) + chaine;
    for (std::size_t k = 0; k < d; ++k) l += " " + FMT_I(entier(liste[k]), 10);
    s.ecrire(l);
    for (std::size_t k = d; k < liste.size(); k += 8) {
      std::string suite = blancs(27);
      for (std::size_t j = k; j < std::min(liste.size(), k + 8); ++j) suite += " " + FMT_I(entier(liste[j]), 10);
      s.reserver(1);
      s.ecrire(suite);
    }
  }
}

// The common frame of both listings.
template <class F>
void LISTER(bool phase, int unite, std::int32_t nb, std::span<const double> liste, CAR_MOD::TabCar& CAR,
            VUES::VueK KA, int& ier, F un) {
  ier = 0;
  std::vector<std::int32_t> numeros;
  if (!NUMEROS(phase, nb, liste, numeros, ier)) return;
  const Sortie s{unite, CAR, KA};
  CHGPHS0_STR r;
  for (const std::int32_t num : numeros) {
    s.en_tete(phase ? blancs(6) + "--- DEFINITION DU PHASAGE :" + FMT_I(num, 5) + " ---"
                    : blancs(6) + "--- DEFINITION DU CHARGEMENT :" + FMT_I(num, 10) + " ---");
    bool existe = false;
    CHGPHS_STR_LIRE_EN_BD(r, num, phase, existe, ier);
    if (ier != 0) {
      CHGPHS_STR_VIDER(r);
      return;
    }
    if (!existe) {
      s.non_defini();
      continue;
    }
    s.titre(r);
    un(s, r);
    s.fin();
  }
  CHGPHS_STR_VIDER(r);
}

}  // namespace

std::string PHAS_LIBELLE(std::int32_t mot) {
  return mot >= 1 && mot <= DCX_RETOUR ? std::string(LIBELLES[mot]) : std::string();
}

void CHG_LISTER_DONNEESCHARGE(int unite, std::int32_t nb, std::span<const double> liste, CAR_MOD::TabCar& CAR,
                              VUES::VueK KA, int& ier) {
  LISTER(false, unite, nb, liste, CAR, KA, ier, [](const Sortie& s, const CHGPHS0_STR& r) { ListeCharge(s).lister(r); });
}

void PHAS_LISTER_DONNEESPHAS(int unite, std::int32_t nb, std::span<const double> liste, CAR_MOD::TabCar& CAR,
                             VUES::VueK KA, int& ier) {
  LISTER(true, unite, nb, liste, CAR, KA, ier, LISTER_PHASE);
}
