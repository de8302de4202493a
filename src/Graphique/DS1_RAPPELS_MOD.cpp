// The drawings of cables, loads, phasing and results as the redraw calls
// them back.
#include "Graphique/DS1_RAPPELS_MOD.hpp"

#include <utility>

#include "Edition/QORERR_MOD.hpp"

namespace DS1_RAPPELS_MOD {
namespace {

void LOC_ABSENT(Rappels& rappels, int quoi, const char* texte) {
  bool& dit = rappels.DIT[quoi];
  if (dit) return;
  dit = true;
  int ier = 0;
  QORERR_MOD::QOR_NON_DISPONIBLE(texte, ier);
}

}  // namespace

void DS1_INSTALLER_FLECHE(Rappels& rappels, FlecheFn f) { rappels.FLECHE = std::move(f); }
void DS1_INSTALLER_CABLES(Rappels& rappels, CablesFn f) { rappels.CABLES = std::move(f); }
void DS1_INSTALLER_CHARGE(Rappels& rappels, ChargeFn f) { rappels.CHARGE = std::move(f); }
void DS1_INSTALLER_PHASAGE(Rappels& rappels, PhasageFn f) { rappels.PHASAGE = std::move(f); }
void DS1_INSTALLER_RESULTATS(Rappels& rappels, LectureResultatsFn lecture, DeformeeFn deformee, EffortsFn efforts) {
  rappels.LECTURE = std::move(lecture);
  rappels.DEFORMEE = std::move(deformee);
  rappels.EFFORTS = std::move(efforts);
}

void DS1_NOUVEAU_PARCOURS(Rappels& rappels) {
  bool* dit = rappels.DIT;
  dit[0] = dit[1] = dit[2] = dit[3] = false;
}

void DS1_DESSIN_FLECHEVECTEUR(Rappels& rappels, int option, int type_pb, int genre, int repere, double echelle, int n,
                              const double* origines, const double* composantes, const double* R, int& statut) {
  statut = 0;
  if (const auto& f = rappels.FLECHE) {
    f(option, type_pb, genre, repere, echelle, n, origines, composantes, R, statut);
    return;
  }
  LOC_ABSENT(rappels, 3, "le dessin des fleches");
}

void DS1_DESSIN_LISTECABLEPRECONTRAINTE(Rappels& rappels, int option, int genre_liste, int n, const double* liste,
                                        const double* boite, int& nb_trouves, double* trouves, VUES::VueV VB,
                                        VUES::VueK KB) {
  if (const auto& f = rappels.CABLES) {
    f(option, genre_liste, n, liste, boite, nb_trouves, trouves, VB, KB);
    return;
  }
  nb_trouves = 0;
  LOC_ABSENT(rappels, 0, "le dessin des cables");
}

void DS1_DESSIN_SELECTIONCHARGE(Rappels& rappels, int option, int couleur, int genre, int affichage1, int affichage2,
                                int p, const double* valeurs, int q, const double* numeros, const double* boite,
                                int& touche, VUES::VueV VB, VUES::VueK KB) {
  touche = 0;
  if (const auto& f = rappels.CHARGE) {
    f(option, couleur, genre, affichage1, affichage2, p, valeurs, q, numeros, boite, touche, VB, KB);
    return;
  }
  LOC_ABSENT(rappels, 1, "le dessin des charges");
}

void DS1_VISUALISATIONPHASAGE(Rappels& rappels, VUES::VueV VB, VUES::VueK KB, int& statut) {
  statut = 0;
  if (const auto& f = rappels.PHASAGE) f(VB, KB, statut);
}

void DS1_LECTURE_RESULTATS_BD_POUR_DESSIN(Rappels& rappels, int famille, int cas, int courbe, double& xmax,
                                          std::int32_t& iv1, std::int32_t& ik, std::int32_t& iv2, int& lg_libelle,
                                          int& pos_libelle, VUES::VueV VB, VUES::VueK KB, CAR_MOD::TabCar& CAR,
                                          int& statut) {
  const Rappels& r = rappels;
  if (r.LECTURE && r.DEFORMEE && r.EFFORTS) {
    r.LECTURE(famille, cas, courbe, xmax, iv1, ik, iv2, lg_libelle, pos_libelle, VB, KB, CAR, statut);
    return;
  }
  // Status 12 draws nothing and says nothing more.
  statut = 12;
  LOC_ABSENT(rappels, 2, "le dessin des resultats");
}

void DS1_DESSINDEFORMEE(Rappels& rappels, int option, int couleur, int nb_comp, double coeff, std::int32_t iv1,
                        std::int32_t ik, std::int32_t iv2, const double* boite, int& point, VUES::VueV VB,
                        VUES::VueK KB) {
  if (const auto& f = rappels.DEFORMEE) f(option, couleur, nb_comp, coeff, iv1, ik, iv2, boite, point, VB, KB);
}

void DESSIN_SELECTION_EFFORTS(Rappels& rappels, int option, int couleur, int nb_comp, double coeff, std::int32_t ik,
                              std::int32_t iv2, const double* boite, int& point, VUES::VueV VB, VUES::VueK KB) {
  if (const auto& f = rappels.EFFORTS) f(option, couleur, nb_comp, coeff, ik, iv2, boite, point, VB, KB);
}

}  // namespace DS1_RAPPELS_MOD
