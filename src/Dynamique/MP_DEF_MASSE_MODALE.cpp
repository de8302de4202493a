// MP_DEF_MASSE_MODALE: the mass command (see the header).
//
// The grammar (MP0_MASSE_PROPRE_MOD) returns a case at each step; the
// command acts on it and resumes the interpretation at the position the case
// calls for: 1 → case 2 (a bar list) → 64 → [case 9 → 174] → case 3 (the
// bar definition) → 1; 1 → case 4 (a node list) → 294 → 333 / 363 → cases
// 5 to 8 (node values) → 1; case 10 ends the command, 11 and 12 are syntax
// errors that end it too. What was decided before an end is written.
#include "Dynamique/MP_DEF_MASSE_MODALE.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <vector>

#include "Base/QOR_TYPE_PB.hpp"
#include "Base/QOR_MOTS_CLES.hpp"
#include "Decode/DEC_JETON_MOD.hpp"
#include "Decode/DEC_MOD.hpp"
#include "Dynamique/MP0_MASSE_PROPRE_MOD.hpp"
#include "Dynamique/MPR_MASSES_MODALES_GEN_MOD.hpp"
#include "Dynamique/MP_MASSE_P_MOD.hpp"
#include "Dynamique/DYN_DEF_DYN_CONVOI.hpp"
#include "Dynamique/MP1_DEF_AMORTISSEMENT.hpp"
#include "Dynamique/MP3_DEF_ACCELEROGRAM.hpp"
#include "Dynamique/SP1_DEF_SPECTRE.hpp"
#include "Edition/QORERR_MOD.hpp"
#include "Modele/MDL_MODELE_MOD.hpp"
#include "Modele/PRS_MOD.hpp"
#include "Noyau_double/QRN_NOYAU_COMPATIBILITE.hpp"
#include "autres/QOR_PARAMETRES_MOD.hpp"

namespace MP_DEF_MASSE_MODALE {

namespace G = MP0_MASSE_PROPRE_MOD;
namespace S = MP_MASSE_P_MOD;
using namespace QOR_MOTS_CLES;
using DEC_MOD::TVD_ICLE;
using DEC_MOD::TVD_X;
using DEC_MOD::TVD_XX;

EntreeMateriau& MP_MATERIAU_BARRE() {
  static EntreeMateriau e("materiaux des barres", [](int, MateriauBarre&, int& ier) {
    ier = 1;
    QORERR_MOD::QOR_NON_DISPONIBLE("materiaux des barres", ier);
    ier = 1;
  });
  return e;
}

namespace {

// Kinds of bar mass (the keyword codes).
constexpr int NATURE_SECTION = 0, NATURE_COHERENTE = MOT_MASSES, NATURE_DIAGONALE = MOT_DIAGONALE,
              NATURE_UNIFORME = MOT_UNIFORME, NATURE_LINEAIRE = MOT_LINEAIRE,
              NATURE_PARABOLIQUE = MOT_PARABOLIQUE, NATURE_NULLE = MOT_OPTION3;
constexpr int FORME_CONSTANTE = 100, FORME_PARABOLIQUE = 400, FORME_PSE = 500, FORME_SPECIALE = 600;
// |g| below this (a single-precision constant) is taken as not given.
const double G_MIN = double(0.01f);
// No structure's mass, per length or at a node, comes near this in any
// system of units; a value beyond it is a slip of the pen, and one that the
// eigen solvers could not scale (1E300 makes every frequency vanish).
constexpr double MASSE_MAX = 1e15;

// The working data of one command.
struct Commande {
  // The masses in compact form (a lumped bar a few terms, not 2 x 150
  // reals), written back as the whole record.
  S::SourceMassesStockees store;
  int ndl = 0, dim = 0, nt = 0, type = 0;
  std::vector<int> barres, noeuds;     // user numbers of the current lists
  int nb_barres_liste = 0, nb_noeuds_liste = 0;
  int nb_valeurs = 0;                  // node values read since the node list
  int nature = 0;                      // kind of the bar definition (NATURE_*), -1 two kinds
  std::array<double, 3> exc1{}, exc2{};
  std::array<double, 6> exc_m{};       // dim x 2, column 1 the origin
  bool arret = false;
  int statut_final = MP_OK;
  // Bars and nodes that had masses: those of the current bar list, then, by
  // what the definition did, the redefined and the added to; each group is
  // named in one message when the command ends.
  std::vector<int> deja, barres_redefinies, barres_cumulees, noeuds_redefinis;
  // Bars whose masses come from a unit weight divided by an acceleration
  // of 1 (the material's default after a modulus given by a number).
  std::vector<int> barres_g_un;
};

void MP_MESSAGE(int param, int valeur) { QORERR_MOD::QORERR_SIGNALER(MP_MSG_MASSES, param, valeur); }
// Sub-codes of message 1200 for a definition refused as a whole.
constexpr int MSG_DEUX_NATURES = 17, MSG_MASSE_INVALIDE = 18;
// A mass value that may be stored: given, finite, within MASSE_MAX in
// magnitude and, when `signe` (a mass, not a coupling), not negative.
bool MP_MASSE_ADMISE(double v, bool signe) { return std::abs(v) <= MASSE_MAX && (!signe || v >= 0.0); }

// One message for a group of objects: message `un` with the number for one
// (none: the list for one too), message `plusieurs` with their list.
void MP_MESSAGE_GROUPE(int un, int plusieurs, const std::vector<int>& numeros) {
  if (numeros.empty()) return;
  if (numeros.size() == 1 && un > 0) return MP_MESSAGE(un, numeros.front());
  QORERR_MOD::QORERR_SIGNALER(MP_MSG_MASSES, plusieurs, 0,
                              QORERR_MOD::QORERR_LISTE_NUMEROS(std::vector<std::int32_t>(numeros.begin(), numeros.end())));
}
bool MP_CUMULER() { return TVD_ICLE(G::MASSES_ICLE_CUMULER) == MOT_CUMULER; }

// The members of the last decoded number list, truncated to integers.
std::vector<int> MP_LISTE(VUES::VueV VA) {
  std::vector<int> l(std::size_t(std::max(DEC_MOD::DEC_LISTE_NB(), 0)));
  for (std::size_t k = 0; k < l.size(); ++k)
    if (!DEC_MOD::DEC_ENTIER(VA(DEC_MOD::DEC_LISTE_ORIGINE() + std::int64_t(k)), l[k])) l[k] = 0;
  return l;
}

int MP_BARRE_INT(int u) {
  std::int32_t n = 0;
  MDL_BARRE_RECHERCHE_NUM_INT(u, n);
  return n;
}
int MP_NOEUD_INT(int u) {
  std::int32_t n = 0;
  MDL_NOEUD_RECHERCHE_NUM_INT(u, n);
  return n;
}

// A record carrying the bar's number alone, for each bar of a new list that
// has none (message 1200/6 for one that has).
void MP_ENREGISTRER_BARRE(Commande& c, int u, int n) {
  if (c.store.rang_barre(n) != 0) return c.deja.push_back(u);
  S::BAR_MP r;
  int e = 0;
  S::MP_MASSE_P_FIXER_BAR_MP(r, n, e);
  c.store.ajouter_barre(r);
}

void MP_CAS_LISTE_BARRES(Commande& c, VUES::VueV VA) {
  c.barres.clear();
  c.deja.clear();
  // The bars and their internal numbers.
  std::vector<int> internes;
  if (TVD_ICLE(G::MASSES_ICLE_TOUTES_BARRES) == 1) {
    // Every bar defined: the numbering's slots beyond them (up to the
    // structure's maximum) hold no bar.
    DEC_MOD::DEC_NB_MOTS_EN_ATTENTE -= 1;
    for (int i = 1; i <= MDL_MODELE_MOD::MDL_NB_BAR; ++i) {
      const int u = PRS_MOD::PRS_NUM_EXT_BAR(i);
      if (u == 0) continue;
      c.barres.push_back(u);
      internes.push_back(i);
    }
  } else {
    c.barres = MP_LISTE(VA);
    for (int u : c.barres) internes.push_back(MP_BARRE_INT(u));
  }
  // Room for the records to come at once (without it they still come, the
  // table growing as they do).
  std::size_t nouvelles = 0;
  for (int n : internes)
    if (n >= 1 && c.store.rang_barre(n) == 0) ++nouvelles;
  c.store.reserver_barres(nouvelles);
  for (std::size_t k = 0; k < c.barres.size(); ++k) {
    if (internes[k] < 1)
      MP_MESSAGE(1, c.barres[k]);  // no record for a bar the model lacks
    else
      MP_ENREGISTRER_BARRE(c, c.barres[k], internes[k]);
  }
  c.nb_barres_liste = int(c.barres.size());
  c.exc_m.fill(0.0);
  DEC_MOD::DEC_LISTE_NB() = 0;
  // The kinds and the values of the definition that follows: none yet (a
  // value slot not given stays NaN).
  for (int k : {G::MASSES_ICLE_COHERENTE, G::MASSES_ICLE_DIAGONALE, G::MASSES_ICLE_UNIFORME, G::MASSES_ICLE_LINEAIRE,
                G::MASSES_ICLE_PARABOLIQUE})
    TVD_ICLE(k) = 0;
  for (int k = 0; k < 3; ++k) TVD_X(G::MASSES_X_VALEURS + k) = std::numeric_limits<double>::quiet_NaN();
}

// The kind of bar mass the definition names: 0 when none (the section's,
// lumped), -1 when it names two (the words do not combine: MASSES then
// UNIFORME would otherwise silently lose the consistent matrix).
int MP_NATURE_DEFINITION() {
  int nature = TVD_ICLE(G::MASSES_ICLE_NULLE) == NATURE_NULLE ? NATURE_NULLE : 0;
  int nb = nature != 0 ? 1 : 0;
  for (int k : {G::MASSES_ICLE_COHERENTE, G::MASSES_ICLE_DIAGONALE, G::MASSES_ICLE_UNIFORME, G::MASSES_ICLE_LINEAIRE,
                G::MASSES_ICLE_PARABOLIQUE})
    if (TVD_ICLE(k) != 0) nature = TVD_ICLE(k), ++nb;
  return nb > 1 ? -1 : nature;
}

// The values per length a kind given in the command wants (UNIFORME one,
// LINEAIRE two, PARABOLIQUE three) are all given and admissible masses.
bool MP_VALEURS_ADMISES(int nature) {
  const int n = nature == NATURE_UNIFORME ? 1 : nature == NATURE_LINEAIRE ? 2 : nature == NATURE_PARABOLIQUE ? 3 : 0;
  for (int k = 1; k <= n; ++k)
    if (!MP_MASSE_ADMISE(TVD_X(G::MASSES_X_VALEURS + k - 1), true)) return false;
  return true;
}

// ---- the mass matrix of one bar -------------------------------------------------------------
enum Issue : int { BARRE_OK, BARRE_FIN };

struct LoiBarre {
  int forme = 0;
  std::array<int, QRN_NOYAU_COMPATIBILITE::NB_ENTETE_CARAS> entete{};
  std::array<double, QRN_NOYAU_COMPATIBILITE::NB_CARASGEOM1> c1{};
  std::vector<double> c2;  // taken (zeros then the law's) only for a PSE law
  std::vector<double> speciale;
  double c2_zero(std::size_t i) const { return i < c2.size() ? c2[i] : 0.0; }
};

// Value v (1-based) of the origin, middle and end blocks of a law of form
// 100 to 400: constant three times, linear origin / the law's middle / end,
// parabolic origin / middle / end. A linear law's characteristics vary as a
// power of the depth (the polar inertia as its square, as Ix): the middle
// is the law's own value there, the mean of the ends for the area alone.
std::array<double, 3> MP_PROFIL_LOI(const LoiBarre& l, int ndl, int v) {
  const int bloc = ndl + (l.entete[1] == 1 ? 3 : 1);
  const auto val = [&](int b) { return l.c1[std::size_t(b * bloc + v - 1)]; };
  switch (l.entete[2]) {
    case 2:
    case 3: return {val(0), QRN_NOYAU_COMPATIBILITE::C2_VAR_L_VALEUR(l.forme, v, val(0), val(1), 0.5), val(1)};
    case 4: return {val(0), val(1), val(2)};
    default: return {val(0), val(0), val(0)};
  }
}

bool MP_LIRE_LOI(int n, int ndl, LoiBarre& l, VUES::VueK KB, VUES::VueV WB) {
  int e = 0;
  if (l.forme >= FORME_CONSTANTE && l.forme <= FORME_PARABOLIQUE)
    QRN_NOYAU_COMPATIBILITE::QRN_LIT_CARAS_1(n, l.entete, std::span<double, QRN_NOYAU_COMPATIBILITE::NB_CARASGEOM1>(l.c1), e, KB, WB);
  else if (l.forme == FORME_PSE) {
    l.c2.assign(std::size_t(QRN_NOYAU_COMPATIBILITE::NB_CARASGEOM2), 0.0);
    QRN_NOYAU_COMPATIBILITE::QRN_LIT_CARAS_2(n, l.entete, std::span<double, QRN_NOYAU_COMPATIBILITE::NB_CARASGEOM2>(l.c2.data(), l.c2.size()), e, KB, WB);
  } else if (l.forme == FORME_SPECIALE) {
    l.speciale.assign(std::size_t(4 * (ndl + 1)), 0.0);
    QRN_NOYAU_COMPATIBILITE::QOR_G4_BAR_LIRE_CARA_SPECIAL(n, l.speciale, e, KB, WB);
  } else {
    return false;
  }
  return true;
}

// The profiles of a law read (see MP_PROFILS_SECTION).
ProfilsSection MP_PROFILS_LOI(const LoiBarre& l, int ndl, int type) {
  ProfilsSection p;
  const auto trois = [](double v) { return std::array<double, 3>{v, v, v}; };
  const auto somme = [](const std::array<double, 3>& a, const std::array<double, 3>& b) {
    return std::array<double, 3>{a[0] + b[0], a[1] + b[1], a[2] + b[2]};
  };
  const bool espace = type == QOR_TYPE_PB::PB_ESPACE;
  if (l.forme >= FORME_CONSTANTE && l.forme <= FORME_PARABOLIQUE) {
    p.aire = MP_PROFIL_LOI(l, ndl, 1);
    if (espace) {
      p.torsion = MP_PROFIL_LOI(l, ndl, 4);
      p.flexion = somme(MP_PROFIL_LOI(l, ndl, 5), MP_PROFIL_LOI(l, ndl, 6));
      p.polaire = MP_PROFIL_LOI(l, ndl, 7);
    }
  } else if (l.forme == FORME_PSE) {
    p.aire = trois(l.c2_zero(0));
    if (espace)
      p.torsion = trois(l.c2_zero(1)), p.flexion = trois(l.c2_zero(2) + l.c2_zero(3)), p.polaire = trois(l.c2_zero(4));
  } else if (l.forme == FORME_SPECIALE) {
    p.aire = trois(l.speciale[0]);
    if (espace) p.polaire = trois(l.speciale[std::size_t(4 * ndl)]);
  }
  return p;
}

// Polar inertias at the origin, middle and end (space frames); the torsion
// constants or the bending inertias stand in when none is given, as the
// parameter file's option says (message 1200/12).
std::array<double, 3> MP_INERTIE_POLAIRE(const LoiBarre& l, int u, int ndl, int type) {
  std::array<double, 3> j{};
  if (type != QOR_TYPE_PB::PB_ESPACE) return j;
  const ProfilsSection p = MP_PROFILS_LOI(l, ndl, type);
  if (l.forme == FORME_SPECIALE) return p.polaire;
  const bool loi = l.forme >= FORME_CONSTANTE && l.forme <= FORME_PARABOLIQUE;
  if (!loi && l.forme != FORME_PSE) {
    MP_MESSAGE(8, u);
    return j;
  }
  j = p.polaire;
  if (j[0] != 0.0 || j[1] != 0.0 || j[2] != 0.0) return j;
  const int option = QOR_PARAMETRES_MOD::MPP_OPT_INERTIE_POLAIRE;
  if (option != 1 && option != 2) return j;
  MP_MESSAGE(12, u);
  return option == 1 ? p.torsion : p.flexion;
}

// Mass matrix (order 2 NDL, column-major, bar axes) of user bar u and its
// entry index; BARRE_FIN ends the command (ier set).
Issue MP_MASSE_BARRE(Commande& c, int u, std::vector<double>& mat, int& ind, VUES::VueK KB,
                     VUES::VueV WB, int& ier) {
  const int n = MP_BARRE_INT(u);
  LoiBarre loi;
  int e = n < 1 ? 1 : 0;
  if (e == 0) QRN_NOYAU_COMPATIBILITE::QOR_G4_BAR_FORME(n, loi.forme, e, KB);
  if (e != 0) {
    MP_MESSAGE(8, u);
    return BARRE_FIN;
  }
  const int nature = c.nature;
  std::array<double, 3> m3{};
  MateriauBarre mat_b;
  MP_MATERIAU_BARRE()(n, mat_b, e);
  if (e != 0) {
    ier = e;
    return BARRE_FIN;
  }
  const bool lue = MP_LIRE_LOI(n, c.ndl, loi, KB, WB);
  double w = mat_b.poids_volumique, g = mat_b.acceleration;
  if (nature == NATURE_UNIFORME || nature == NATURE_LINEAIRE || nature == NATURE_PARABOLIQUE) {
    if (!mat_b.affecte) MP_MESSAGE(10, u);
    const double x1 = TVD_X(G::MASSES_X_VALEURS), x2 = TVD_X(G::MASSES_X_VALEURS + 1),
                 x3 = TVD_X(G::MASSES_X_VALEURS + 2);
    m3 = nature == NATURE_UNIFORME ? std::array<double, 3>{x1, x1, x1}
         : nature == NATURE_LINEAIRE ? std::array<double, 3>{x1, 0.5 * (x1 + x2), x2}
                                     : std::array<double, 3>{x1, x2, x3};
    w = 1.0, g = 1.0;
  } else {
    if (!lue) MP_MESSAGE(8, u);
    else m3 = MP_PROFILS_LOI(loi, c.ndl, c.type).aire;
    if (std::abs(g) < G_MIN) MP_MESSAGE(11, u);
    if (!mat_b.affecte) MP_MESSAGE(10, u);
    if (w == 0.0) MP_MESSAGE(7, u);
    if (w > 0.0 && g == 1.0 && mat_b.affecte) c.barres_g_un.push_back(u);
  }
  const std::array<double, 3> j3 = MP_INERTIE_POLAIRE(loi, u, c.ndl, c.type);
  double L = 0.0;
  QRN_NOYAU_COMPATIBILITE::QRN_LECT_LONGUEUR_BAR(n, L, WB, KB, e);

  // Consistent terms on the bar's degrees of freedom: a space frame's k is
  // index k (origin) and k + 6 (end); a plane frame's u, v, rotation are
  // 1, 2, 6 and 7, 8, 12.
  const int N = 2 * c.ndl;
  mat.assign(std::size_t(N * N), 0.0);
  const auto idx = [&](int k, bool fin) {
    const int i = c.ndl == 6 ? k : std::array<int, 3>{1, 2, 6}[std::size_t(k - 1)];
    return fin ? i + 6 : i;
  };
  const auto M = [&](int i, int j) -> double& { return mat[std::size_t((j - 1) * N + i - 1)]; };
  if (w != 0.0 && L != 0.0) {
    // Weight per volume over g: the density (g = 0 leaves the bar massless
    // after message 11).
    const double s = g != 0.0 ? w / g : 0.0;
    const auto terme = [&](int a, int fa, int b, int fb) {
      M(fa * c.ndl + a, fb * c.ndl + b) =
          MPR_MASSES_MODALES_GEN_MOD::MPR_MASSE_MODALE_GEN_3D(idx(a, fa), idx(b, fb), L, s, m3, j3);
    };
    // Lumping: the translations (or every degree of freedom with DIAGONALE)
    // keep the row sums of their end, and only the terms of those sums are
    // computed; the consistent matrix is computed whole.
    const int nl = nature == NATURE_COHERENTE ? 0 : nature == NATURE_DIAGONALE ? c.ndl : c.dim;
    if (nature == NATURE_COHERENTE) {
      for (int a = 1; a <= c.ndl; ++a)
        for (int b = 1; b <= c.ndl; ++b)
          for (int fa : {0, 1})
            for (int fb : {0, 1}) terme(a, fa, b, fb);
    } else {
      for (int k = 1; k <= nl; ++k)
        for (int fa : {0, 1})
          for (int fb : {0, 1}) terme(k, fa, k, fb);
    }
    if (nature != NATURE_COHERENTE) {
      // Each end's row sum on the diagonal; the coupling terms, the only
      // others computed, back to zero.
      for (int k = 1; k <= nl; ++k) {
        const double origine = M(k, k) + M(c.ndl + k, k);
        const double fin = M(c.ndl + k, c.ndl + k) + M(k, c.ndl + k);
        M(c.ndl + k, k) = 0.0;
        M(k, c.ndl + k) = 0.0;
        M(k, k) = origine;
        M(c.ndl + k, c.ndl + k) = fin;
      }
    }
  }

  // Entry 2 holds the masses given with a mass eccentricity. The matrix is
  // kept in the bar's own axes, at the points where the mass acts: the build
  // of M and the mass products turn it to global axes and carry it to the
  // nodes through the bar's eccentricities and the entry's mass
  // eccentricities, once.
  ind = TVD_ICLE(G::MASSES_ICLE_EXCENTREMENT) == MOT_EXCENTREMENT ? 2 : 1;
  return BARRE_OK;
}

// Case 3: the bar definition is complete; each bar of the list gets it.
void MP_CAS_DEF_BARRE(Commande& c, VUES::VueK KB, VUES::VueV WB, int& ier) {
  c.nature = MP_NATURE_DEFINITION();
  const int nature = c.nature;
  // The token pending here: for kind 470 the word itself, consumed; after
  // the options, the token that ended them, consumed only when it ends the
  // line, so that a keyword that follows on the same line (BARRE, NOEUD, the
  // next command's word) is read by the top of the grammar instead of lost.
  auto& groupe = MP_CUMULER() ? c.barres_cumulees : c.barres_redefinies;
  groupe.insert(groupe.end(), c.deja.begin(), c.deja.end());
  c.deja.clear();
  const auto t = DEC_MOD::DEC_ETAT_LECTEUR.type;
  const bool fin_ligne = t == DEC_MOD::JETON_FIN_LIGNE || t == DEC_MOD::JETON_FIN_ENTREE;
  bool options = false;
  for (int k : {G::MASSES_ICLE_DIAGONALE, G::MASSES_ICLE_UNIFORME, G::MASSES_ICLE_LINEAIRE, G::MASSES_ICLE_PARABOLIQUE})
    options = options || TVD_ICLE(k) != 0;
  if (TVD_ICLE(G::MASSES_ICLE_NULLE) == NATURE_NULLE || (fin_ligne && options)) DEC_MOD::DEC_NB_MOTS_EN_ATTENTE -= 1;
  // A definition that names two kinds, or whose masses per length are
  // missing, negative or out of bounds, is refused as a whole; the
  // command goes on with the next one.
  if (nature < 0 || !MP_VALEURS_ADMISES(nature)) {
    MP_MESSAGE(nature < 0 ? MSG_DEUX_NATURES : MSG_MASSE_INVALIDE, 0);
    DEC_MOD::DEC_LISTE_NB() = 0;
    return;
  }
  std::vector<double> mat;  // one bar's matrix, its room kept from bar to bar
  for (int u : c.barres) {
    const int n = MP_BARRE_INT(u);
    S::BAR_MP r;
    int e = 0;
    int ind = 1;
    if (nature == NATURE_NULLE) {
      if (n < 1) continue;
      static const std::vector<double> zero(144, 0.0);
      S::MP_MASSE_P_FIXER_BAR_MP(r, n, e, 1, 12, zero);
    } else {
      if (MP_MASSE_BARRE(c, u, mat, ind, KB, WB, ier) == BARRE_FIN) {
        c.arret = true;
        c.nb_barres_liste = c.nb_noeuds_liste = 0;  // nothing is written
        return;
      }
      S::MP_MASSE_P_FIXER_BAR_MP(r, n, e, ind, 2 * c.ndl, mat, c.dim, std::span<const double>(c.exc_m.data(), std::size_t(2 * c.dim)));
    }
    if (c.store.rang_barre(n) == 0) {
      c.store.ajouter_barre(r);
    } else if (nature != NATURE_NULLE && MP_CUMULER()) {
      c.store.cumuler_barre(r, n, ind, ind, e);
      if (e != 0) {
        MP_MESSAGE(13, e == S::MP_INDICE_INVALIDE ? u : e);
        c.arret = true;
        c.statut_final = MP_CUMUL_REFUSE;
      }
    } else {
      c.store.modifier_barre(r, n);
    }
  }
  DEC_MOD::DEC_LISTE_NB() = 0;
}

void MP_CAS_LISTE_NOEUDS(Commande& c, VUES::VueV VA) {
  if (TVD_ICLE(G::MASSES_ICLE_TOUS_NOEUDS) == 1) {
    S::MP_MASSE_P_VIDER_NOEUD(c.store.noeuds());
    c.noeuds.assign(PRS_MOD::PRS_LST_NUM_EXT_NOEUD.begin(), PRS_MOD::PRS_LST_NUM_EXT_NOEUD.end());
    DEC_MOD::DEC_NB_MOTS_EN_ATTENTE -= 1;
  } else {
    c.noeuds = MP_LISTE(VA);
    for (int u : c.noeuds)
      if (MP_NOEUD_INT(u) == 0) MP_MESSAGE(2, u);
  }
  c.nb_noeuds_liste = int(c.noeuds.size());
  DEC_MOD::DEC_LISTE_NB() = 0;
  c.nb_valeurs = 0;
  for (int k = 1; k <= c.nt; ++k) TVD_XX(k) = 0.0;
}

// The node masses of the definition on each node of the list; a matrix with
// a negative diagonal term or a term out of bounds is refused (message
// 1200/18), nothing stored.
void MP_STOCKER_NOEUDS(Commande& c) {
  std::array<double, 36> travail{};
  std::vector<double> tri(std::size_t(c.nt));
  for (int k = 1; k <= c.nt; ++k) tri[std::size_t(k - 1)] = TVD_XX(k);
  for (int i = 1, k = 1; i <= c.ndl; ++i)
    for (int j = 1; j <= i; ++j, ++k)
      if (!MP_MASSE_ADMISE(tri[std::size_t(k - 1)], i == j)) return MP_MESSAGE(MSG_MASSE_INVALIDE, 0);
  S::MP_MASSE_P_GET_MAT_MASSES(c.ndl, tri, travail);
  for (int u : c.noeuds) {
    const int n = MP_NOEUD_INT(u);
    if (n == 0) continue;
    S::NOEUD_MP r;
    S::MP_MASSE_P_FIXER_NOEUD_MP(r, n, 6, travail);
    S::MASSE_P& noeuds = c.store.noeuds();
    if (S::MP_RECHERCH_NUM_NOEUD_MP(noeuds, n) == 0) {
      bool ajoute = false;
      S::MP_MASSE_P_AJOUTER_NOEUD_MP_AU_MASSE_P(noeuds, r, ajoute);
    } else if (MP_CUMULER()) {
      int e = 0;
      S::MP_MASSE_P_CUMULER_NOEUD_MP_AU_MASSE_P(noeuds, r, n, e);
      if (e != 0) c.arret = true, c.statut_final = e;
    } else {
      c.noeuds_redefinis.push_back(u);
      S::MP_MASSE_P_MODIFIER_NOEUD_MP_AU_MASSE_P(noeuds, r, n);
    }
  }
}

// Cases 5 to 8: one node value; the next position.
std::int32_t MP_CAS_VALEUR(Commande& c, int cas) {
  c.nb_valeurs += 1;
  TVD_XX(c.nb_valeurs) = TVD_X(G::MASSES_X_VALEURS);
  const bool triangle = cas == G::MASSES_CAS_TRI_SUITE || cas == G::MASSES_CAS_TRI_FIN;
  if (triangle && c.nb_valeurs < c.nt) return G::MASSES_POS_TRIANGLE;
  if (!triangle && c.nb_valeurs < c.ndl) return G::MASSES_POS_DIAGONALE;
  if (!triangle)
    for (int i = c.ndl; i >= 2; --i) {
      TVD_XX(i * (i + 1) / 2) = TVD_XX(i);
      TVD_XX(i) = 0.0;
    }
  if (cas == G::MASSES_CAS_TRI_SUITE || cas == G::MASSES_CAS_DIAG_SUITE) return G::MASSES_POS_TROP_DE_VALEURS;
  MP_STOCKER_NOEUDS(c);
  return G::MASSES_POS_DEBUT;
}

void MP_CAS_EXCENTREMENT(Commande& c) {
  if (TVD_ICLE(G::MASSES_ICLE_EXCENTREMENT) == MOT_EXCENTREMENT) {
    if (TVD_ICLE(G::MASSES_ICLE_ORIGINE) == MOT_ORIGINE) {
      for (int d = 0; d < c.dim; ++d) c.exc1[std::size_t(d)] = TVD_X(G::MASSES_X_EXC_ORIGINE + d);
    }
    if (TVD_ICLE(G::MASSES_ICLE_EXTREMITE) == MOT_EXTREMITE) {
      for (int d = 0; d < c.dim; ++d) c.exc2[std::size_t(d)] = TVD_X(G::MASSES_X_EXC_EXTREMITE + d);
    }
  }
  for (int d = 0; d < c.dim; ++d) {
    c.exc_m[std::size_t(d)] = c.exc1[std::size_t(d)];
    c.exc_m[std::size_t(c.dim + d)] = c.exc2[std::size_t(d)];
  }
  // The token that ended the block: an end of line is consumed, so that the
  // options may follow on the next line; an option word on the same line
  // stays pending for the options that read it.
  const auto t = DEC_MOD::DEC_ETAT_LECTEUR.type;
  if (t == DEC_MOD::JETON_FIN_LIGNE || t == DEC_MOD::JETON_FIN_ENTREE) DEC_MOD::DEC_NB_MOTS_EN_ATTENTE -= 1;
}

// The words that begin a line of the command.
bool MP_MOT_DE_LIGNE(int code) {
  switch (code) {
    case MOT_BARRE: case MOT_NOEUD: case MOT_TOUT: case MOT_MASSES: case MOT_DIAGONALE: case MOT_UNIFORME:
    case MOT_LINEAIRE: case MOT_PARABOLIQUE: case MOT_CUMULER: case MOT_EXCENTREMENT: case MOT_ORIGINE:
    case MOT_EXTREMITE: case MOT_X: case MOT_Y: case MOT_Z: case MOT_OPTION3:
      return true;
    default:
      return false;
  }
}

// Skips the lines of a refused command: its own, then every line that begins
// with a number or a word of the command, so that none is read as another
// command; the word that begins the next command stays pending.
void MP_SAUTER_COMMANDE(CAR_MOD::TabCar& CAR, VUES::VueV VA, VUES::VueK KA, int& ier) {
  const auto& j = DEC_MOD::DEC_ETAT_LECTEUR;
  for (;;) {
    if (j.type != DEC_MOD::JETON_FIN_LIGNE) DEC_JETON_MOD::DEC_SAUTER_LIGNE();
    DEC_MOD::DEC_NB_MOTS_EN_ATTENTE = 0;
    DEC_DECODAGE_SECONDAIRE_FICH(CAR, VA, KA, ier);
    if (ier != 0) return;
    const bool suite = j.type == DEC_MOD::JETON_NOMBRE || j.type == DEC_MOD::JETON_LISTE ||
                       j.type == DEC_MOD::JETON_FIN_LIGNE || (j.type == DEC_MOD::JETON_MOT && MP_MOT_DE_LIGNE(j.code));
    if (!suite) return;
  }
}

}  // namespace

bool MP_PROFILS_SECTION(int n, ProfilsSection& p, VUES::VueK KB, VUES::VueV WB) {
  p = ProfilsSection{};
  LoiBarre loi;
  int e = 0;
  int type = 0, nn = 0, nb = 0, na = 0;
  QRN_NOYAU_COMPATIBILITE::QRN_DEF_STRUCTURE(0, type, nn, nb, na, WB, KB, e);
  const int ndl = type == QOR_TYPE_PB::PB_ESPACE ? 6 : 3;
  if (e == 0) QRN_NOYAU_COMPATIBILITE::QOR_G4_BAR_FORME(n, loi.forme, e, KB);
  if (e != 0 || !MP_LIRE_LOI(n, ndl, loi, KB, WB)) return false;
  p = MP_PROFILS_LOI(loi, ndl, type);
  return true;
}

void MP_DEF_MASSE_MODALE(CAR_MOD::TabCar& CAR, VUES::VueV VA, VUES::VueK KA, VUES::VueV WB, VUES::VueK KB,
                         int& ier) {
  for (const char* l : {"  ", "  - Decodage des masses propres -", "  "}) QORERR_MOD::QORERR_ECRIRE_CANAUX(l);
  ier = MP_OK;
  Commande c;
  c.type = MDL_MODELE_MOD::MDL_TYPE_PB;
  c.ndl = MDL_MODELE_MOD::MDL_NB_DDL;
  c.dim = MDL_MODELE_MOD::MDL_NB_COORD;
  c.nt = c.ndl * (c.ndl + 1) / 2;
  bool existe = false;
  c.store.lire_en_bd(existe, ier);
  if (ier != 0) return;  // a store read in part is not written back
  auto& g = G::GRAM_MASSES();
  g.debut_commande(ier);
  for (int k = 1; k <= 120; ++k) TVD_ICLE(k) = 0;
  if (c.type == QOR_TYPE_PB::PB_GRILLE) {
    // Refused in one message; the command's lines go with it.
    MP_MESSAGE(MP_GRILLE, 0);
    MP_SAUTER_COMMANDE(CAR, VA, KA, ier);
    return;
  }
  for (int k = 1; k <= 120; ++k) TVD_XX(k) = 0.0;
  std::int32_t position = G::MASSES_POS_DEBUT;
  while (!c.arret) {
    for (int k = G::MASSES_X_EXC_ORIGINE; k <= G::MASSES_X_EXC_EXTREMITE_Z; ++k) TVD_X(k) = 0.0;
    const int cas = g.decoder(position, std::max(G::MASSES_X_EXC_EXTREMITE_Z, c.nt), 2, CAR, VA, KA, ier);
    if (ier != 0) return;  // a reader failure: nothing written
    switch (cas) {
      case G::MASSES_CAS_LISTE_BARRES: MP_CAS_LISTE_BARRES(c, VA), position = G::MASSES_POS_NATURE_BARRE; break;
      case G::MASSES_CAS_DEF_BARRE:
        MP_CAS_DEF_BARRE(c, KB, WB, ier);
        if (ier != 0) return;  // a material that cannot be read
        position = G::MASSES_POS_DEBUT;
        break;
      case G::MASSES_CAS_LISTE_NOEUDS: MP_CAS_LISTE_NOEUDS(c, VA), position = G::MASSES_POS_VALEURS_NOEUD; break;
      case G::MASSES_CAS_DIAG_SUITE:
      case G::MASSES_CAS_DIAG_FIN:
      case G::MASSES_CAS_TRI_SUITE:
      case G::MASSES_CAS_TRI_FIN: position = MP_CAS_VALEUR(c, cas); break;
      case G::MASSES_CAS_EXCENTREMENT: MP_CAS_EXCENTREMENT(c), position = G::MASSES_POS_OPTIONS_BARRE; break;
      case G::MASSES_CAS_RETOUR: position = G::MASSES_POS_DEBUT; break;
      case G::MASSES_CAS_SYNTAXE: MP_MESSAGE(3, 0), c.arret = true; break;
      case G::MASSES_CAS_VALEURS: MP_MESSAGE(4, 0), c.arret = true; break;
      default: c.arret = true; break;  // case 10: the next command's keyword stays pending
    }
  }
  ier = c.statut_final;
  MP_MESSAGE_GROUPE(6, 14, c.barres_redefinies);
  MP_MESSAGE_GROUPE(0, 15, c.barres_cumulees);
  MP_MESSAGE_GROUPE(5, 16, c.noeuds_redefinis);
  MP_MESSAGE_GROUPE(0, 19, c.barres_g_un);
  if (c.nb_barres_liste > 0 || c.nb_noeuds_liste > 0) {
    int e = 0;
    c.store.ecrire_en_bd(e);
    if (e != 0) ier = e;
  }
}

std::span<const DEC_COMMANDES_MOD::Commande> DYN_TABLE_COMMANDES() {
  static constexpr DEC_COMMANDES_MOD::Commande table[] = {{MOT_MASSES, MP_DEF_MASSE_MODALE},
                                                                   {MOT_AMORTISSEMENT, MP1_DEF_AMORTISSEMENT::MP1_DEF_AMORTISSEMENT},
                                                                   {MOT_DYNAMIQUE, DYN_DEF_DYN_CONVOI::DYN_DEF_DYNAMIQUE},
                                                                   {MOT_ACCELEROGRAMME, MP3_DEF_ACCELEROGRAM::MP3_DEF_ACCELEROGRAM},
                                                                   {MOT_SPECT, SP1_DEF_SPECTRE::SP1_DEF_SPECTRE}};
  return table;
}

}  // namespace MP_DEF_MASSE_MODALE
