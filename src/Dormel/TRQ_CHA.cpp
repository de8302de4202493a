// TRQ_CHA: the catalogue's lists, the standard loads on first use, the wheel extension.
#include "Dormel/TRQ_CHA.hpp"

#include <algorithm>
#include <list>
#include <utility>
#include <vector>

#include "Dormel/ORDRE.hpp"
#include "Dormel/TRQ_ERR_ERREURS.hpp"
#include "Dormel/TRQ_STD_STANDARD.hpp"

namespace TRQ_CHA {

namespace {

constexpr double GRAND = 1e20;

// The two lists, in order of creation: the run's, else the thread's own.
TRQ_T_CATALOGUE GLB_CATALOGUE;
thread_local TRQ_T_CATALOGUE* GLB_LIE = nullptr;

TRQ_T_CAMION* CHA_CHERCHER_CAMION(int ID, bool STANDARD) {
  for (TRQ_T_CAMION& c : CHA_CATALOGUE().CAMIONS)
    if (c.ID_CAMION == ID && c.STANDARD == STANDARD) return &c;
  return nullptr;
}

TRQ_T_REPARTIE* CHA_CHERCHER_REPARTIE(int ID, bool STANDARD) {
  for (TRQ_T_REPARTIE& r : CHA_CATALOGUE().REPARTIES)
    if (r.ID_REPARTIE == ID && r.STANDARD == STANDARD) return &r;
  return nullptr;
}

// Appends a fresh record; null (with 10) when storage is exhausted.
template <class T>
T* CHA_AJOUTER_EN_FIN(std::list<T>& liste) {
  T* r = nullptr;
  TRQ_MEM::MEM_OBTENIR([&] { r = &liste.emplace_back(); });
  return r;
}

// Activation of a load: nothing for identifier 0 or a reference already set;
// else the record of (ID, STANDARD), a missing standard load created first
// (AJOUTER), a missing user load refused with CODE_ABSENT.
template <class T, class Chercher, class Ajouter>
void CHA_ACTIVER(bool STANDARD, int ID, T*& P, int CODE_ABSENT, Chercher CHERCHER, Ajouter AJOUTER) {
  if (ID == 0 || P != nullptr) return;
  P = CHERCHER(ID, STANDARD);
  if (P != nullptr) return;
  if (!STANDARD) {
    TRQ_ERR_ERREURS::ERR_STOCKER_ERREUR(CODE_ABSENT);
    return;
  }
  AJOUTER(ID);
  P = CHERCHER(ID, true);
}

// Representatives of the wheels sharing one sort key: every wheel points to
// the first wheel, in sorted order, of its key; a representative to itself.
template <class Champ>
void CHA_REPRESENTANTS(TRQ_T_CAMION& C, std::vector<double>& cles, std::vector<std::int32_t>& num, Champ champ) {
  const std::size_t n = cles.size();
  if (n == 0) return;
  ORDRE::ORD_TRI_RANG_DOUBLES(cles, num);
  std::int32_t r = num[0];
  champ(C.P_EXT_ROUE(r)) = r;
  for (std::size_t k = 0; k + 1 < n; ++k) {
    if (cles[k + 1] != cles[k]) r = num[k + 1];
    champ(C.P_EXT_ROUE(num[k + 1])) = r;
  }
}

// The wheel extension: positions of the wheels in both directions, the
// total load and the group representatives. CONSERVER keeps what the
// loading being prepared wrote (INDICE_CHARGEMENT, EXCLUSION_ACTIVE).
void LOC_DEFINIR_EXTENSION_CAMION(TRQ_T_CAMION& C, bool CONSERVER) {
  const int n = std::min(C.NB_ROUES, C.P_ROUE.TAILLE());
  if (!TRQ_MEM::MEM_OBTENIR([&] { C.P_EXT_ROUE.DIMENSIONNER(n); })) {
    C.P_EXT_ROUE.LIBERER();
    return;
  }
  if (!CONSERVER) {
    C.EXCLUSION_ACTIVE = C.EXCLUSION_UDL;
    C.INDICE_CHARGEMENT = 0;
  }
  std::vector<double> gbx, gby;
  std::vector<std::int32_t> num_gbx, num_gby;
  if (!TRQ_MEM::MEM_OBTENIR([&] {
        gbx.resize(static_cast<std::size_t>(n));
        gby.resize(static_cast<std::size_t>(n));
        num_gbx.resize(static_cast<std::size_t>(n));
        num_gby.resize(static_cast<std::size_t>(n));
      }))
    return;
  C.X_DEBUT = C.XC - C.LONGUEUR * 0.5;
  C.X_FIN = C.XC + C.LONGUEUR * 0.5;
  C.Y_BORD_1 = C.Y_BORD_2 = C.YC + C.LARGEUR * 0.5;
  C.POIDS_TOTAL = 0.0;
  for (int i = 1; i <= n; ++i) {
    const TRQ_DEF::TRQ_T_ROUE& r = C.P_ROUE(i);
    TRQ_T_EXT_ROUE& e = C.P_EXT_ROUE(i);
    e.DX_AV = C.X_DEBUT - r.X;
    e.DY_AV = r.Y + (C.YC + C.LARGEUR * 0.5);
    e.DX_AR = r.X - C.X_FIN;
    e.DY_AR = C.LARGEUR - e.DY_AV;
    C.POIDS_TOTAL += r.P;
    // Keys: impact size first, then position (exact comparison).
    const auto k = static_cast<std::size_t>(i - 1);
    gbx[k] = r.IMPACT_X * 100000.0 + r.X;
    gby[k] = r.IMPACT_Y * 100000.0 + r.Y;
    num_gbx[k] = num_gby[k] = i;
  }
  CHA_REPRESENTANTS(C, gbx, num_gbx, [](TRQ_T_EXT_ROUE& e) -> std::int32_t& { return e.REF_GBX; });
  CHA_REPRESENTANTS(C, gby, num_gby, [](TRQ_T_EXT_ROUE& e) -> std::int32_t& { return e.REF_GBY; });
}

// Degressive table of the given coefficients (10 on exhaustion, then none).
void CHA_INIT_DEGRESSIVITE(TRQ_MEM::TabR1& table, std::int32_t& nb, std::span<const double> coef) {
  const int m = static_cast<int>(coef.size());
  nb = 0;  // no coefficient while the table is not there
  TRQ_MEM::MEM_ALLOUER_R1(table, m);
  if (!table.PRESENT()) return;
  std::copy(coef.begin(), coef.end(), table.VALEURS().begin());
  nb = m;
}

double CHA_DONNER_DEGRESSIVITE(const TRQ_MEM::TabR1& table, int nb, int N) {
  if (nb == 0 || N < 1) return 1.0;
  return table(std::min(N, nb));
}

}  // namespace

TRQ_T_CATALOGUE* CHA_LIER(TRQ_T_CATALOGUE* C) { return std::exchange(GLB_LIE, C); }
TRQ_T_CATALOGUE& CHA_CATALOGUE() { return GLB_LIE ? *GLB_LIE : GLB_CATALOGUE; }

// ---- catalogue ---------------------------------------------------------------------------

void CHA_INITIALISER() {
  CHA_CATALOGUE().CAMIONS.clear();
  CHA_CATALOGUE().REPARTIES.clear();
}

// ---- trucks ------------------------------------------------------------------------------

void CHA_DONNER_CAMION(int ID, TRQ_T_CAMION*& CAMION, bool STANDARD) { CAMION = CHA_CHERCHER_CAMION(ID, STANDARD); }

void CHA_VERIFIER_ACTIVATION_CAMION(bool STANDARD, int ID, TRQ_T_CAMION*& CAMION) {
  CHA_ACTIVER(STANDARD, ID, CAMION, TRQ_ERR_ERREURS::ERR_ID_UTIL_CAMION, CHA_CHERCHER_CAMION,
              [](int code) { TRQ_CHA_AJOUTER_CAMION(code); });
}

void TRQ_CHA_AJOUTER_CAMION(int CODE) {
  if (CHA_CHERCHER_CAMION(CODE, true) != nullptr) return;
  TRQ_T_CAMION* c = CHA_AJOUTER_EN_FIN(CHA_CATALOGUE().CAMIONS);
  if (c == nullptr) return;
  TRQ_DEF::DEF_INITIALISER_CAMION(*c, CODE);
  TRQ_STD_STANDARD::STD_DEFINIR_CAMION_STANDARD(*c, CODE);
  LOC_DEFINIR_EXTENSION_CAMION(*c, false);
}

void TRQ_CHA_AJOUTER_CAMION_PAR_ELEMENTS(int ID, std::span<const double> X_ROUE, std::span<const double> Y_ROUE,
                                         std::span<const double> IMPACT_X, std::span<const double> IMPACT_Y,
                                         std::span<const double> P_ROUE, double XC, double YC, double LONGUEUR,
                                         double LARGEUR, int NB_VEHICULES_FILE, int NB_FILES_MAX,
                                         bool EXCLUSION_UDL, int MODE_POSITION_Y, double DEPORT,
                                         bool SYMETRIQUE) {
  if (CHA_CHERCHER_CAMION(ID, false) != nullptr) return;  // the first definition stays
  // The caller's vectors hold at least as many values as X_ROUE.
  const std::size_t n =
      std::min({X_ROUE.size(), Y_ROUE.size(), IMPACT_X.size(), IMPACT_Y.size(), P_ROUE.size()});
  TRQ_T_CAMION modele;
  modele.ID_CAMION = ID;
  modele.STANDARD = false;
  modele.XC = XC;
  modele.YC = YC;
  modele.LONGUEUR = LONGUEUR;
  modele.LARGEUR = LARGEUR;
  modele.NB_VEHICULES_FILE = NB_VEHICULES_FILE;
  modele.NB_FILES_MAX = NB_FILES_MAX;
  modele.EXCLUSION_UDL = EXCLUSION_UDL;
  modele.MODE_POSITION_Y = MODE_POSITION_Y;
  modele.DEPORT = DEPORT;
  modele.SYMETRIQUE = SYMETRIQUE;
  modele.NB_ROUES = static_cast<std::int32_t>(n);
  if (!TRQ_MEM::MEM_OBTENIR([&] { modele.P_ROUE.DIMENSIONNER(static_cast<int>(n)); })) return;
  for (std::size_t k = 0; k < n; ++k)
    modele.P_ROUE(static_cast<int>(k + 1)) = {X_ROUE[k], Y_ROUE[k], IMPACT_X[k], IMPACT_Y[k], P_ROUE[k]};
  TRQ_T_CAMION* c = CHA_AJOUTER_EN_FIN(CHA_CATALOGUE().CAMIONS);
  if (c == nullptr) return;
  TRQ_DEF::DEF_INITIALISER_CAMION(*c, ID, false);
  TRQ_DEF::DEF_DEFINIR_CAMION_SPECIFIQUE(*c, modele, ID);
  LOC_DEFINIR_EXTENSION_CAMION(*c, false);
}

void TRQ_CHA_VERIFIER_CAMION(TRQ_T_CAMION& CAMION) { LOC_DEFINIR_EXTENSION_CAMION(CAMION, true); }

void CHA_CALCULER_LIMITES_ROUES_CAMION(const TRQ_T_CAMION& CAMION, int DIRECTION, double& XMIN, double& XMAX,
                                       double& YMIN, double& YMAX) {
  XMIN = YMIN = GRAND;
  XMAX = YMAX = -GRAND;
  const bool inverse = DIRECTION == 2 && !CAMION.SYMETRIQUE;
  const int n = std::min({CAMION.NB_ROUES, CAMION.P_ROUE.TAILLE(), CAMION.P_EXT_ROUE.TAILLE()});
  for (int i = 1; i <= n; ++i) {
    const TRQ_DEF::TRQ_T_ROUE& r = CAMION.P_ROUE(i);
    const TRQ_T_EXT_ROUE& e = CAMION.P_EXT_ROUE(i);
    const double u = inverse ? e.DX_AR : e.DX_AV;
    const double v = inverse ? e.DY_AR : e.DY_AV;
    XMIN = std::min(XMIN, u - r.IMPACT_X / 2.0);
    XMAX = std::max(XMAX, u + r.IMPACT_X / 2.0);
    YMIN = std::min(YMIN, v - r.IMPACT_Y / 2.0);
    YMAX = std::max(YMAX, v + r.IMPACT_Y / 2.0);
  }
}

void CHA_CALCULER_XI_ROUES_EXCLUSION(TRQ_T_CAMION& CAMION, double DX) {
  CAMION.X_DEBUT = CAMION.XC - CAMION.LONGUEUR * 0.5 - DX;
  CAMION.X_FIN = CAMION.XC + CAMION.LONGUEUR * 0.5 + DX;
  const int n = std::min({CAMION.NB_ROUES, CAMION.P_ROUE.TAILLE(), CAMION.P_EXT_ROUE.TAILLE()});
  for (int i = 1; i <= n; ++i) {
    CAMION.P_EXT_ROUE(i).DX_AV = CAMION.X_DEBUT - CAMION.P_ROUE(i).X;
    CAMION.P_EXT_ROUE(i).DX_AR = CAMION.P_ROUE(i).X - CAMION.X_FIN;
  }
}

void CHA_INIT_DEGRESSIVITE_CAMION(TRQ_T_CAMION& CAMION, std::span<const double> TAB_COEF) {
  CHA_INIT_DEGRESSIVITE(CAMION.P_COEF_DEGRESS, CAMION.NB_COEF_DEGRESS, TAB_COEF);
}

double CHA_DONNER_DEGRESSIVITE_CAMION(const TRQ_T_CAMION& CAMION, int N) {
  return CHA_DONNER_DEGRESSIVITE(CAMION.P_COEF_DEGRESS, CAMION.NB_COEF_DEGRESS, N);
}

// ---- distributed loads -----------------------------------------------------------------

void CHA_DONNER_REPARTIE(int ID, TRQ_T_REPARTIE*& REPARTIE, bool STANDARD) {
  REPARTIE = CHA_CHERCHER_REPARTIE(ID, STANDARD);
}

void CHA_VERIFIER_ACTIVATION_REPARTIE(bool STANDARD, int ID, TRQ_T_REPARTIE*& REPARTIE,
                                      std::optional<double> LARGEUR_CHARGEE) {
  CHA_ACTIVER(STANDARD, ID, REPARTIE, TRQ_ERR_ERREURS::ERR_ID_UTIL_REPARTIE, CHA_CHERCHER_REPARTIE,
              [&](int code) { TRQ_CHA_AJOUTER_REPARTIE(code, LARGEUR_CHARGEE); });
}

void TRQ_CHA_AJOUTER_REPARTIE(int CODE, std::optional<double> LARGEUR_CHARGEE) {
  if (CHA_CHERCHER_REPARTIE(CODE, true) != nullptr) return;
  TRQ_T_REPARTIE* r = CHA_AJOUTER_EN_FIN(CHA_CATALOGUE().REPARTIES);
  if (r == nullptr) return;
  TRQ_DEF::DEF_INITIALISER_REPARTIE(*r, CODE);
  TRQ_STD_STANDARD::STD_DEFINIR_REPARTIE_STANDARD(*r, CODE, LARGEUR_CHARGEE);
}

void CHA_INIT_DENSITE_REPARTIE(TRQ_T_REPARTIE& REPARTIE, const TRQ_MEM::TabR2& TAB_DENSITE) {
  const int n = TAB_DENSITE.COLONNES();
  REPARTIE.NB_POINTS_DENSITE = 0;  // no point while the law is not there
  TRQ_MEM::MEM_ALLOUER_R2(REPARTIE.P_F_DENSITE, 2, n);
  if (!REPARTIE.P_F_DENSITE.PRESENT()) return;
  for (int k = 1; k <= n; ++k)
    for (int i = 1; i <= 2 && i <= TAB_DENSITE.LIGNES(); ++i) REPARTIE.P_F_DENSITE(i, k) = TAB_DENSITE(i, k);
  REPARTIE.NB_POINTS_DENSITE = n;
}

void CHA_INIT_DEGRESSIVITE_REPARTIE(TRQ_T_REPARTIE& REPARTIE, std::span<const double> TAB_COEF) {
  CHA_INIT_DEGRESSIVITE(REPARTIE.P_COEF_DEGRESS, REPARTIE.NB_COEF_DEGRESS, TAB_COEF);
}

double CHA_DONNER_DEGRESSIVITE_REPARTIE(const TRQ_T_REPARTIE& REPARTIE, int N) {
  return CHA_DONNER_DEGRESSIVITE(REPARTIE.P_COEF_DEGRESS, REPARTIE.NB_COEF_DEGRESS, N);
}

}  // namespace TRQ_CHA
