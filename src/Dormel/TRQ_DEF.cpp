// TRQ_DEF: the axle-by-axle truck builder and the copies of the catalogue.
#include "Dormel/TRQ_DEF.hpp"

#include <algorithm>
#include <vector>

#include "Dormel/TRQ_CHA.hpp"
#include "Dormel/TRQ_MEM.hpp"
#include "Memoire/FILS_MOD.hpp"

namespace TRQ_DEF {

namespace {

constexpr double GRAND = 1e20;

// The truck being built.
struct EtatConstruction {
  std::vector<TRQ_T_ROUE> roues;  // at most DEF_NB_ROUES_MAX
  double x_essieu = 0.0;          // abscissa of the last axle
  double x_min = GRAND, x_max = -GRAND, y_min = GRAND, y_max = -GRAND;
  bool refuse = false;            // an axle did not fit: the truck gets no wheel
};

FILS_MOD::FILS_PROPRE<EtatConstruction> GL_CONSTRUCTION;  // each thread builds its own trucks

// Sizes the wheel table to n wheels (not cleared); 10 on exhaustion.
bool LOC_ALLOUER_ROUES_CAMION(TRQ_CHA::TRQ_T_CAMION& CAMION, int n) {
  if (TRQ_MEM::MEM_OBTENIR([&] { CAMION.P_ROUE.DIMENSIONNER(n); })) return true;
  CAMION.P_ROUE.LIBERER();
  return false;
}

}  // namespace

void DEF_INITIALISER_CAMION(TRQ_CHA::TRQ_T_CAMION& CAMION, int ID, bool STANDARD) {
  CAMION.ID_CAMION = ID;
  CAMION.STANDARD = STANDARD;
  CAMION.OPTION_ENTIERE = CAMION.NB_VEHICULES_FILE = CAMION.NB_FILES_MAX = CAMION.MODE_POSITION_Y = 0;
  CAMION.EXCLUSION_UDL = CAMION.SYMETRIQUE = false;
  CAMION.NB_ROUES = 0;
  CAMION.XC = CAMION.YC = CAMION.LONGUEUR = CAMION.LARGEUR = 0.0;
  CAMION.REEL_OPTION_1 = CAMION.DEPORT = CAMION.REEL_OPTION_2 = CAMION.ESPACEMENT_MIN = 0.0;
  CAMION.P_ROUE.LIBERER();
  if (EtatConstruction* e = TRQ_MEM::MEM_PROPRE(GL_CONSTRUCTION)) *e = EtatConstruction{};
}

void DEF_AJOUTER_ESSIEU(double DX, std::span<const double> Y_ROUES, double P, double IX, double IY) {
  EtatConstruction* p = TRQ_MEM::MEM_PROPRE(GL_CONSTRUCTION);
  if (p == nullptr) return;  // 10 stored
  EtatConstruction& e = *p;
  e.x_essieu += DX;
  if (Y_ROUES.empty() || e.refuse) return;
  if (e.roues.size() + Y_ROUES.size() > static_cast<std::size_t>(DEF_NB_ROUES_MAX)) {
    // The work table holds 200 wheels: the truck is refused as a whole.
    e.refuse = true;
    TRQ_MEM::MEM_SIGNALER_ECHEC();
    return;
  }
  const double p_roue = P / static_cast<double>(Y_ROUES.size());
  for (double y : Y_ROUES) {
    e.roues.push_back({e.x_essieu, y, IX, IY, p_roue});
    e.x_min = std::min(e.x_min, e.x_essieu - IX / 2.0);
    e.x_max = std::max(e.x_max, e.x_essieu + IX / 2.0);
    e.y_min = std::min(e.y_min, y - IY / 2.0);
    e.y_max = std::max(e.y_max, y + IY / 2.0);
  }
}

void DEF_FINALISER_CAMION(TRQ_CHA::TRQ_T_CAMION& CAMION, const TRQ_DEF_OPTIONS& OPTIONS) {
  // Without the truck being built (10 stored), the truck gets no wheel.
  const EtatConstruction* p = TRQ_MEM::MEM_PROPRE(GL_CONSTRUCTION);
  const EtatConstruction vide;
  const EtatConstruction& e = p ? *p : vide;
  const int n = e.refuse ? 0 : static_cast<int>(e.roues.size());
  CAMION.NB_ROUES = n;
  const bool roues_copiees = LOC_ALLOUER_ROUES_CAMION(CAMION, n);
  if (!roues_copiees) CAMION.NB_ROUES = 0;  // no wheel table: no wheel counted
  if (roues_copiees)
    for (int k = 1; k <= n; ++k) CAMION.P_ROUE(k) = e.roues[static_cast<std::size_t>(k - 1)];
  // Outline from the contact extents (none without wheels).
  CAMION.LONGUEUR = n > 0 ? e.x_max - e.x_min : 0.0;
  CAMION.LARGEUR = n > 0 ? e.y_max - e.y_min : 0.0;
  double excedent = 0.0;  // room left around the wheels by an imposed length
  if (OPTIONS.LONGUEUR) {
    excedent = *OPTIONS.LONGUEUR - CAMION.LONGUEUR;
    CAMION.LONGUEUR = *OPTIONS.LONGUEUR;
  }
  // A truck whose first axle is at 0 gets its contacts centred in [0, LONGUEUR].
  if (roues_copiees && n > 0 && CAMION.P_ROUE(1).X == 0.0) {
    const double decalage = (excedent + CAMION.P_ROUE(1).IMPACT_X) * 0.5;
    for (TRQ_T_ROUE& r : CAMION.P_ROUE.VALEURS()) r.X += decalage;
  }
  if (OPTIONS.LARGEUR) CAMION.LARGEUR = *OPTIONS.LARGEUR;
  CAMION.XC = CAMION.LONGUEUR * 0.5;
  CAMION.YC = 0.0;
  CAMION.REEL_OPTION_1 = OPTIONS.REEL_OPTION_1;
  CAMION.DEPORT = OPTIONS.DEPORT;
  CAMION.REEL_OPTION_2 = OPTIONS.REEL_OPTION_2;
  CAMION.ESPACEMENT_MIN = OPTIONS.ESPACEMENT_MIN;
  CAMION.NB_VEHICULES_FILE = OPTIONS.NB_VEHICULES_FILE;
  CAMION.NB_FILES_MAX = OPTIONS.NB_FILES_MAX;
  CAMION.MODE_POSITION_Y = OPTIONS.MODE_POSITION_Y;
  CAMION.OPTION_ENTIERE = OPTIONS.OPTION_ENTIERE;
  CAMION.EXCLUSION_UDL = OPTIONS.EXCLUSION_UDL;
  CAMION.SYMETRIQUE = OPTIONS.SYMETRIQUE;
}

void DEF_DEFINIR_CAMION_SPECIFIQUE(TRQ_CHA::TRQ_T_CAMION& CAMION, const TRQ_CHA::TRQ_T_CAMION& MODELE, int ID) {
  CAMION.P_ROUE.LIBERER();
  CAMION.OPTION_ENTIERE = MODELE.OPTION_ENTIERE;
  CAMION.NB_VEHICULES_FILE = MODELE.NB_VEHICULES_FILE;
  CAMION.NB_FILES_MAX = MODELE.NB_FILES_MAX;
  CAMION.MODE_POSITION_Y = MODELE.MODE_POSITION_Y;
  CAMION.EXCLUSION_UDL = MODELE.EXCLUSION_UDL;
  CAMION.SYMETRIQUE = MODELE.SYMETRIQUE;
  CAMION.XC = MODELE.XC;
  CAMION.YC = MODELE.YC;
  CAMION.LONGUEUR = MODELE.LONGUEUR;
  CAMION.LARGEUR = MODELE.LARGEUR;
  CAMION.REEL_OPTION_1 = MODELE.REEL_OPTION_1;
  CAMION.DEPORT = MODELE.DEPORT;
  CAMION.REEL_OPTION_2 = MODELE.REEL_OPTION_2;
  CAMION.ESPACEMENT_MIN = MODELE.ESPACEMENT_MIN;
  CAMION.NB_ROUES = MODELE.NB_ROUES;
  CAMION.ID_CAMION = ID;
  CAMION.STANDARD = false;
  if (!LOC_ALLOUER_ROUES_CAMION(CAMION, MODELE.NB_ROUES)) {
    CAMION.NB_ROUES = 0;
    return;
  }
  for (int k = 1; k <= MODELE.NB_ROUES && k <= MODELE.P_ROUE.TAILLE(); ++k) CAMION.P_ROUE(k) = MODELE.P_ROUE(k);
}

void DEF_VIDER_CAMION(TRQ_CHA::TRQ_T_CAMION& CAMION) { CAMION.P_ROUE.LIBERER(); }

void DEF_INITIALISER_REPARTIE(TRQ_CHA::TRQ_T_REPARTIE& REPARTIE, int ID, bool STANDARD) {
  REPARTIE.ID_REPARTIE = ID;
  REPARTIE.STANDARD = STANDARD;
  REPARTIE.NB_POINTS_DENSITE = 0;
  REPARTIE.P_F_DENSITE.LIBERER();
}

void DEF_DEFINIR_REPARTIE_SPECIFIQUE(TRQ_CHA::TRQ_T_REPARTIE& REPARTIE, const TRQ_CHA::TRQ_T_REPARTIE& MODELE,
                                     int ID) {
  REPARTIE.ID_REPARTIE = ID;
  REPARTIE.NB_POINTS_DENSITE = MODELE.NB_POINTS_DENSITE;
  REPARTIE.STANDARD = false;
  TRQ_MEM::MEM_ALLOUER_R2(REPARTIE.P_F_DENSITE, 2, MODELE.NB_POINTS_DENSITE);
  if (!REPARTIE.P_F_DENSITE.PRESENT()) {
    REPARTIE.NB_POINTS_DENSITE = 0;
    return;
  }
  const int n = std::min(MODELE.NB_POINTS_DENSITE, MODELE.P_F_DENSITE.COLONNES());
  for (int k = 1; k <= n; ++k)
    for (int i = 1; i <= 2 && i <= MODELE.P_F_DENSITE.LIGNES(); ++i)
      REPARTIE.P_F_DENSITE(i, k) = MODELE.P_F_DENSITE(i, k);
}

void DEF_VIDER_REPARTIE(TRQ_CHA::TRQ_T_REPARTIE& REPARTIE) { REPARTIE.P_F_DENSITE.LIBERER(); }

}  // namespace TRQ_DEF
