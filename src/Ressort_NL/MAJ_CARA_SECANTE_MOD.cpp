// Secant stiffnesses of nonlinear foundation springs: the law of one spring,
// the mean displacement of a bar from its stored study sections, the update
// of the kernel's zone-1 stiffnesses and their restoration.
#include "Ressort_NL/MAJ_CARA_SECANTE_MOD.hpp"

#include <algorithm>
#include <cmath>
#include <vector>

#include "Base/QOR_TYPE_PB.hpp"
#include "Edition/QORERR_MOD.hpp"
#include "Modele/PRS_MOD.hpp"
#include "Noyau_double/QRN_NOYAU_COMPATIBILITE.hpp"
#include "Resu/QOR_RESU_LIRE_BD_MOD.hpp"
#include "Resu/QOR_RESU_RESULTATS.hpp"

namespace MAJ_CARA_SECANTE_MOD {
namespace {

namespace Q = QRN_NOYAU_COMPATIBILITE;
namespace L = QOR_RESU_LIRE_BD_MOD;

constexpr int FAMILLE_FONDATION = 2;
constexpr int MSG_LECTURE = 2126;
constexpr int MSG_SANS_SECTION = 2153;

double SIGNE(double x) { return x < 0 ? -1.0 : 1.0; }

// Stiffness index J (1 TKFX, 2 TKMX, 3 TKFY, 4 TKFZ) of component k of the
// problem type, the components in the order of the structure's degrees of
// freedom turned into the bar's axes (a grid's: twist, deflection, rotation);
// 0 when the component has no spring.
int MAJ_INDICE_RIGIDITE(int type_pb, int k) {
  static constexpr int P210[] = {1, 3}, P220[] = {2, 4}, P310[] = {1, 3, 4, 2};
  switch (type_pb) {
    case QOR_TYPE_PB::PB_PLAN: return k >= 1 && k <= 2 ? P210[k - 1] : 0;
    case QOR_TYPE_PB::PB_GRILLE: return k >= 1 && k <= 2 ? P220[k - 1] : 0;
    case QOR_TYPE_PB::PB_ESPACE: return k >= 1 && k <= 4 ? P310[k - 1] : 0;
    default: return 0;
  }
}

// The characteristics of one bar as the facade gives them, with, for a
// foundation bar, its zone tables, thresholds (by index J) and flags.
struct LoiBarre {
  std::array<int, Q::NB_ENTETE_CARAS> entete{};
  std::array<double, 2> modules{};
  std::array<double, Q::NB_CARASGEOM1> g1{};
  std::array<double, Q::NB_CARASGEOM2> g2{};
  bool special = false;
  std::array<double, 28> tab_special{};  // 4 x (NDL + 1), NDL <= 6
  std::vector<double> tx, kfx, kmx, kfy, kfz;
  std::array<double, 4> seuils{};
  bool pos = false, neg = false;

  bool fondation() const { return entete[0] == FAMILLE_FONDATION && entete[3] >= 1; }
  std::array<double, 4> zone1() const { return {kfx[0], kmx[0], kfy[0], kfz[0]}; }
  void fixer_zone1(const std::array<double, 4>& r) {
    kfx[0] = r[0], kmx[0] = r[1], kfy[0] = r[2], kfz[0] = r[3];
  }
};

// Reads the bar's characteristics and, for a foundation bar, its zones.
bool MAJ_LIRE_LOI(int type_pb, std::int32_t barre, LoiBarre& l, VUES::VueV WB, VUES::VueK KB, int& ier) {
  Q::QRN_CARA_RDM_BAR(0, barre, l.entete, l.modules, l.g1, l.g2, l.special, l.tab_special, WB, KB, ier);
  if (ier != 0 || !l.fondation()) return ier == 0;
  const std::size_t nz = std::size_t(l.entete[3]);
  for (auto* t : {&l.tx, &l.kfx, &l.kmx, &l.kfy, &l.kfz}) t->assign(nz, 0.0);
  Q::QRN_CARA_RDM_BAR_PSE(type_pb, 0, l.entete, l.g2, l.tx, l.kfx, l.kmx, l.kfy, l.kfz, ier, &l.seuils[0],
                          &l.seuils[1], &l.seuils[2], &l.seuils[3], &l.pos, &l.neg);
  return ier == 0;
}

// Defines the bar's foundation law again from its zone tables, thresholds
// and flags; a bar that was active is activated again, since a define leaves
// the bar out of the structure.
bool MAJ_ECRIRE_LOI(int type_pb, std::int32_t barre, LoiBarre& l, VUES::VueV WB, VUES::VueK KB, int& ier) {
  int etat = 0;
  Q::QRN_ACTIVATION_BAR(0, barre, etat, WB, KB, ier);
  if (ier != 0) return false;
  Q::QRN_CARA_RDM_BAR_PSE(type_pb, 1, l.entete, l.g2, l.tx, l.kfx, l.kmx, l.kfy, l.kfz, ier, &l.seuils[0],
                          &l.seuils[1], &l.seuils[2], &l.seuils[3], &l.pos, &l.neg);
  if (ier != 0) return false;
  Q::QRN_CARA_RDM_BAR(1, barre, l.entete, l.modules, l.g1, l.g2, l.special, l.tab_special, WB, KB, ier);
  if (ier != 0) return false;
  int actif = 0;
  Q::QRN_ACTIVATION_BAR(0, barre, actif, WB, KB, ier);
  if (ier == 0 && etat == 1 && actif != 1) Q::QRN_ACTIVATION_BAR(1, barre, etat, WB, KB, ier);
  return ier == 0;
}

// Message 2126 with the reader's status as its code; then the update's own
// status.
int MAJ_ECHEC_LECTURE(int code_lecteur, int statut) {
  QORERR_MOD::QORERR_SIGNALER(MSG_LECTURE, 0, code_lecteur);
  return statut;
}

// The stored result of the case, read once for all the bars of an update,
// and what it gives of its study sections.
struct Resultat {
  QOR_RESU_RESULTATS::RESU_STR r;
  int type_pb = 0;
  int ndl = 0;
  int ntot = 0;
  int premier_depla = 0;  // position of the first displacement, from 1
};

// Mean local displacement of bar n:
//   DEPLA_MOY = (1/L) ∫ d(x) dx by trapezoids over the sections holding
//   efforts (L = their span), or the displacement of the only such section.
// Sections whose three first effort flags are all 0 hold no efforts and are
// passed over. Returns the update's status.
int MAJ_DEPLA_MOYEN(Resultat& r, std::int32_t n, std::span<double> moy, VUES::VueV WB, VUES::VueK KB) {
  const std::int32_t num = std::abs(PRS_MOD::PRS_NUM_EXT_BAR(n));
  std::int32_t rang = 0, nb_sections = 0;
  int e = 0;
  L::SortiesBarre compte;
  compte.compte_seul = true;
  L::QOR_RESU_LIRE_RESU_1BAR_LU(r.r, L::PAR_NUMERO, num, rang, 1, nb_sections, e, compte);
  if (e != 0) return MAJ_ECHEC_LECTURE(e, MAJ_LECTURE_BARRE);
  const std::size_t ndl = std::size_t(r.ndl);
  std::vector<std::int32_t> iok(std::size_t(r.ntot));
  std::vector<double> vn(std::size_t(r.ntot)), vx(std::size_t(r.ntot));
  std::vector<double> glo(2 * ndl), loc(2 * ndl), integrale(ndl, 0.0), precedent(ndl, 0.0);
  int utilisees = 0;
  double x0 = 0, longueur = 0;
  for (std::int32_t s = 1; s <= nb_sections; ++s) {
    double x = 0;
    L::SortiesBarre sorties;
    sorties.xe = &x;
    sorties.iok = iok;
    sorties.resun = vn;
    sorties.resux = vx;
    L::QOR_RESU_LIRE_RESU_1BAR_LU(r.r, L::PAR_NUMERO, num, rang, s, nb_sections, e, sorties);
    if (e != 0) return MAJ_ECHEC_LECTURE(e, MAJ_LECTURE_SECTION);
    for (std::size_t k = 0; k < ndl; ++k) {
      glo[k] = vn[std::size_t(r.premier_depla - 1) + k];
      glo[ndl + k] = vx[std::size_t(r.premier_depla - 1) + k];
    }
    QRN_NOYAU_COMPATIBILITE::ROTB_DN_VERS_LOC({loc.data(), r.ndl, 2}, n, {glo.data(), r.ndl, 2}, KB, WB);
    if (iok[0] == 0 && iok[1] == 0 && iok[2] == 0) continue;
    if (++utilisees > 1) {
      const double dx = x - x0;
      longueur += dx;
      for (std::size_t k = 0; k < ndl; ++k) integrale[k] += 0.5 * dx * (precedent[k] + loc[k]);
    }
    x0 = x;
    std::copy_n(loc.begin(), ndl, precedent.begin());
  }
  if (utilisees == 0 || (utilisees > 1 && longueur <= 0)) {
    QORERR_MOD::QORERR_SIGNALER(MSG_SANS_SECTION, num, 0);
    return MAJ_SANS_SECTION;
  }
  for (std::size_t k = 0; k < ndl; ++k) moy[k] = utilisees == 1 ? precedent[k] : integrale[k] / longueur;
  return MAJ_OK;
}

// Column n of a table stored by columns (rows 1..n1).
std::span<double> COLONNE(Table& t, std::int32_t n) {
  return {t.v.data() + std::size_t(n - 1) * std::size_t(t.n1), std::size_t(t.n1)};
}
std::span<const double> COLONNE(const Table& t, std::int32_t n) {
  return {t.v.data() + std::size_t(n - 1) * std::size_t(t.n1), std::size_t(t.n1)};
}

bool PROCHE(double a, double reference, double absolue) {
  return std::abs(a - reference) <= TOL_RELATIVE * std::abs(reference) + absolue;
}

}  // namespace

// The elastic and perfectly plastic spring, loaded from the state (u0, up):
//   R0 = K0 (u0 - up) the reaction at the start, Rt = R0 + Ks (u - u0) the
//   reaction the last solve implies, Rl = ±Rlim the limit in the direction
//   of movement (±1e-8 in a direction in which the spring does not act, so
//   that it gives way at once). Below the limit (|R0 + K0 du| < |Rl|, the
//   elastic spring's reaction) the spring is elastic (Ksec = K0); at the
//   limit R = Rl and Ksec = (Rl - R0) / du, bounded by
//   0 and K0, which brings the start reaction to the limit over the
//   increment; the plastic displacement then follows from u - Rl / K0 when
//   loading, or from the elastic range left on a reversal.
void LOC_RIG_REAC_RESSORT(bool ACTIF_POS, bool ACTIF_NEG, double u, double K0, double Ks, double Rlim, double& R,
                          double& Ksec, double u0, double up, double& up_nouveau) {
  if (Rlim < 0 || K0 <= TOL_ZERO) {
    R = std::abs(K0) * u;
    Ksec = std::abs(K0);
    up_nouveau = 0;
    return;
  }
  const double du = u - u0;
  const double R0 = K0 * (u0 - up);
  const double Rt = R0 + Ks * du;
  up_nouveau = up;
  if (std::abs(du) <= TOL_ZERO) {
    R = Rt;
    Ksec = K0;
    return;
  }
  const bool agit = (du > 0 && ACTIF_POS) || (du < 0 && ACTIF_NEG);
  const double Rl = SIGNE(du) * (agit ? Rlim : TOL_ZERO);
  if (Ks * du == 0.0 && std::abs(Rl - R0) < TOL_ZERO) {
    R = Rt;
    Ksec = 0;
    return;
  }
  // Elastic when the spring's own stiffness from the start state stays below
  // the limit: the test takes K0, not the last secant, which a spring that
  // yielded in the last solve would pass at a smaller displacement than its
  // yield one (and go back to K0, yield again...: the iteration would swing
  // between the two without end as soon as a bar's mean displacement moves
  // back a little).
  if (std::abs(R0 + K0 * du) < std::abs(Rl) - TOL_ZERO) {
    R = Rt;
    Ksec = K0;
    return;
  }
  R = Rl;
  Ksec = std::min(K0, std::max(0.0, (Rl - R0) / du));
  const double p = (Ks * du) * R0 >= 0 ? u - Rl / K0
                                       : up + SIGNE(u - up) * std::max(0.0, std::abs(u - up) - std::abs(Rl / K0));
  if ((p > 0 && ACTIF_POS) || (p < 0 && ACTIF_NEG)) up_nouveau = p;
}

void LOC_TAB_RIG_REACT_RESSORT(int type_pb, std::span<const double> depla, std::span<const double, 4> rig0,
                               std::span<const double, 4> rig, std::span<const double, 4> reac_lim, bool ACTIF_POS,
                               bool ACTIF_NEG, std::span<double, 4> rig_sec, std::span<const double> depla0,
                               std::span<const double> def_pl, std::span<double> def_pl2, std::span<double> reac,
                               int& ier) {
  ier = MAJ_OK;
  std::fill(reac.begin(), reac.end(), 0.0);
  std::fill(rig_sec.begin(), rig_sec.end(), 0.0);
  for (std::size_t k = 1; k <= depla.size(); ++k) {
    const int J = MAJ_INDICE_RIGIDITE(type_pb, int(k));
    if (J == 0) continue;
    const std::size_t j = std::size_t(J - 1), i = k - 1;
    LOC_RIG_REAC_RESSORT(ACTIF_POS, ACTIF_NEG, depla[i], rig0[j], rig[j], reac_lim[j], reac[i], rig_sec[j],
                         depla0[i], def_pl[i], def_pl2[i]);
  }
}

bool MAJ_LIRE_RIGIDITES_ZONE1(int type_pb, std::int32_t barre, std::array<double, 4>& rig, std::int32_t& nb_zones,
                              VUES::VueV WB, VUES::VueK KB, int& ier) {
  rig = {};
  nb_zones = 0;
  LoiBarre l;
  if (!MAJ_LIRE_LOI(type_pb, barre, l, WB, KB, ier) || !l.fondation()) return false;
  nb_zones = l.entete[3];
  rig = l.zone1();
  return true;
}

bool MAJ_BARRE_A_SEUIL(int type_pb, std::int32_t barre, VUES::VueV WB, VUES::VueK KB, int& ier) {
  LoiBarre l;
  if (!MAJ_LIRE_LOI(type_pb, barre, l, WB, KB, ier) || !l.fondation()) return false;
  return std::any_of(l.seuils.begin(), l.seuils.end(), [](double s) { return s > 0; });
}

void MAJ_CARA_SECANTE(std::int32_t numero, int type, const Table& TAB_CARA0, Table& TAB_DEPLA,
                      const Table& TAB_DEPLA0, const Table& TAB_DEF_PLASTIC, Table& TAB_DEF_PLASTIC2,
                      Table& TAB_PRESSN, VUES::VueV WB, VUES::VueK KB, bool& converge, int& ier) {
  ier = MAJ_OK;
  converge = false;
  Resultat r;
  int e = 0;
  L::QOR_RESU_LIRE_RESULTAT(numero, type, r.r, e);
  const std::int32_t type_pb = r.r.PROLOGUE[0], ncg = r.r.PROLOGUE[4];
  const int dim = type_pb / 100;
  r.type_pb = type_pb;
  r.ntot = ncg + 10 * dim - 10;
  // An unreadable prologue leaves the counts 0, hence a negative count.
  if (r.ntot < 0 || (type_pb != QOR_TYPE_PB::PB_PLAN && type_pb != QOR_TYPE_PB::PB_GRILLE && type_pb != QOR_TYPE_PB::PB_ESPACE)) return void(ier = MAJ_RESULTAT);
  r.ndl = 3 * dim - 3;
  r.premier_depla = r.ndl + (2 * dim - 2) + 1;
  const std::int32_t nbar = TAB_DEPLA.n2;
  std::vector<double> moy(std::size_t(r.ndl)), sav(std::size_t(r.ndl));
  // The moves of the first pass, judged once every bar is updated (the
  // floors need the largest displacements): (component or 0, new, former,
  // floor of a stiffness).
  struct Ecart {
    std::size_t k;
    double nouveau, ancien, plancher;
  };
  std::vector<Ecart> deplas, rigidites;
  bool seconde = false;
  for (;;) {
    converge = true;
    for (std::int32_t n = 1; n <= nbar && ier == 0; ++n) {
      if (!PRS_MOD::PRS_EST_ACTIF_BAR(n)) continue;
      LoiBarre l;
      if (!MAJ_LIRE_LOI(type_pb, n, l, WB, KB, ier)) break;
      if ((ier = MAJ_DEPLA_MOYEN(r, n, moy, WB, KB)) != 0) break;
      auto colonne = COLONNE(TAB_DEPLA, n);
      std::copy_n(colonne.begin(), r.ndl, sav.begin());
      std::copy(moy.begin(), moy.end(), colonne.begin());
      std::array<double, 4> rig{}, rig_sec{}, rig0{}, lim{-1.0, -1.0, -1.0, -1.0};
      if (l.fondation()) {
        rig = l.zone1();
        for (int j = 1; j <= 4; ++j) {
          rig0[std::size_t(j - 1)] = TAB_CARA0(n, j);
          if (l.seuils[std::size_t(j - 1)] > 0) lim[std::size_t(j - 1)] = l.seuils[std::size_t(j - 1)];
        }
        int ir = 0;
        LOC_TAB_RIG_REACT_RESSORT(type_pb, colonne.first(std::size_t(r.ndl)), rig0, rig, lim, l.pos, l.neg, rig_sec,
                                  COLONNE(TAB_DEPLA0, n), COLONNE(TAB_DEF_PLASTIC, n), COLONNE(TAB_DEF_PLASTIC2, n),
                                  COLONNE(TAB_PRESSN, n), ir);
      }
      if (!seconde) {
        for (std::size_t k = 0; k < std::size_t(r.ndl); ++k) deplas.push_back({k, colonne[k], sav[k], 0.0});
        if (l.fondation())
          for (std::size_t j = 0; j < 4; ++j)
            rigidites.push_back({0, rig_sec[j], rig[j], TOL_RIGIDITE * std::abs(rig0[j])});
      }
      if (l.fondation()) {
        l.fixer_zone1(rig_sec);
        if (!MAJ_ECRIRE_LOI(type_pb, n, l, WB, KB, ier)) break;
      }
    }
    if (!seconde) {
      // The floor of a component: the largest mean displacement of its
      // kind, translations together, rotations together (a component that
      // is only rounding, the axial one of a beam loaded across, is judged
      // against the beam's own settlement, not against itself).
      const auto sorte = [&](std::size_t k) { return QOR_TYPE_PB::PB_DDL_ROTATION(type_pb, int(k)) ? 1 : 0; };
      std::array<double, 2> echelle{};
      for (const Ecart& e : deplas)
        echelle[std::size_t(sorte(e.k))] =
            std::max({echelle[std::size_t(sorte(e.k))], std::abs(e.nouveau), std::abs(e.ancien)});
      for (const Ecart& e : deplas)
        if (!PROCHE(e.nouveau, e.ancien, TOL_DEPLA * echelle[std::size_t(sorte(e.k))])) converge = false;
      for (const Ecart& e : rigidites)
        if (!PROCHE(e.nouveau, e.ancien, e.plancher)) converge = false;
    }
    // A converged first pass is followed by one more, without tests.
    if (ier != 0 || !converge || seconde) break;
    seconde = true;
  }
}

void MAJ_RAZ_CARA0(int type_pb, const Table& TAB_CARA0, VUES::VueV WB, VUES::VueK KB, int& ier) {
  ier = MAJ_OK;
  for (std::int32_t n = 1; n <= TAB_CARA0.n1; ++n) {
    if (!PRS_MOD::PRS_EST_ACTIF_BAR(n)) continue;
    LoiBarre l;
    if (!MAJ_LIRE_LOI(type_pb, n, l, WB, KB, ier)) return;
    if (!l.fondation()) continue;
    const std::array<double, 4> cara0{TAB_CARA0(n, 1), TAB_CARA0(n, 2), TAB_CARA0(n, 3), TAB_CARA0(n, 4)};
    if (l.zone1() == cara0) continue;
    l.fixer_zone1(cara0);
    if (!MAJ_ECRIRE_LOI(type_pb, n, l, WB, KB, ier)) return;
  }
}

}  // namespace MAJ_CARA_SECANTE_MOD
