// The drawings of cables, loads, phasing and results as the redraw calls
// them back.
#include "Graphique/DS1_RAPPELS_MOD.hpp"

#include "Edition/QORERR_MOD.hpp"
#include "Graphique/DS1_SEANCE.hpp"

namespace DS1_RAPPELS_MOD {
namespace {

void LOC_ABSENT(DS1_SEANCE::Seance& seance, int quoi, const char* texte) {
  bool& dit = seance.rappels.DIT[quoi];
  if (dit) return;
  dit = true;
  int ier = 0;
  QORERR_MOD::QOR_NON_DISPONIBLE(texte, ier);
}

}  // namespace

void DS1_INSTALLER_FLECHE(DS1_SEANCE::Seance& seance, FlecheFn f) { seance.rappels.FLECHE = f; }
void DS1_INSTALLER_CABLES(DS1_SEANCE::Seance& seance, CablesFn f) { seance.rappels.CABLES = f; }
void DS1_INSTALLER_CHARGE(DS1_SEANCE::Seance& seance, ChargeFn f) { seance.rappels.CHARGE = f; }
void DS1_INSTALLER_PHASAGE(DS1_SEANCE::Seance& seance, PhasageFn f) { seance.rappels.PHASAGE = f; }
void DS1_INSTALLER_RESULTATS(DS1_SEANCE::Seance& seance, LectureResultatsFn lecture, DeformeeFn deformee,
                             EffortsFn efforts) {
  seance.rappels.LECTURE = lecture;
  seance.rappels.DEFORMEE = deformee;
  seance.rappels.EFFORTS = efforts;
}

void DS1_NOUVEAU_PARCOURS(DS1_SEANCE::Seance& seance) {
  bool* dit = seance.rappels.DIT;
  dit[0] = dit[1] = dit[2] = dit[3] = false;
}

void DS1_DESSIN_FLECHEVECTEUR(DS1_SEANCE::Seance& seance, int option, int type_pb, int genre, int repere,
                              double echelle, int n, const double* origines, const double* composantes, const double* R,
                              int& statut) {
  statut = 0;
  if (const auto f = seance.rappels.FLECHE) {
    f(seance, option, type_pb, genre, repere, echelle, n, origines, composantes, R, statut);
    return;
  }
  LOC_ABSENT(seance, 3, "le dessin des fleches");
}

void DS1_DESSIN_LISTECABLEPRECONTRAINTE(DS1_SEANCE::Seance& seance, int option, int genre_liste, int n,
                                        const double* liste, const double* boite, int& nb_trouves, double* trouves,
                                        VUES::VueV VB, VUES::VueK KB) {
  if (const auto f = seance.rappels.CABLES) {
    f(seance, option, genre_liste, n, liste, boite, nb_trouves, trouves, VB, KB);
    return;
  }
  nb_trouves = 0;
  LOC_ABSENT(seance, 0, "le dessin des cables");
}

void DS1_DESSIN_SELECTIONCHARGE(DS1_SEANCE::Seance& seance, int option, int couleur, int genre, int affichage1,
                                int affichage2, int p, const double* valeurs, int q, const double* numeros,
                                const double* boite, int& touche, VUES::VueV VB, VUES::VueK KB) {
  touche = 0;
  if (const auto f = seance.rappels.CHARGE) {
    f(seance, option, couleur, genre, affichage1, affichage2, p, valeurs, q, numeros, boite, touche, VB, KB);
    return;
  }
  LOC_ABSENT(seance, 1, "le dessin des charges");
}

void DS1_VISUALISATIONPHASAGE(DS1_SEANCE::Seance& seance, VUES::VueV VB, VUES::VueK KB, int& statut) {
  statut = 0;
  if (const auto f = seance.rappels.PHASAGE) f(seance, VB, KB, statut);
}

void DS1_LECTURE_RESULTATS_BD_POUR_DESSIN(DS1_SEANCE::Seance& seance, int famille, int cas, int courbe, double& xmax,
                                          std::int32_t& iv1, std::int32_t& ik, std::int32_t& iv2, int& lg_libelle,
                                          int& pos_libelle, VUES::VueV VB, VUES::VueK KB, CAR_MOD::TabCar& CAR,
                                          int& statut) {
  const Rappels& r = seance.rappels;
  if (r.LECTURE && r.DEFORMEE && r.EFFORTS) {
    r.LECTURE(seance, famille, cas, courbe, xmax, iv1, ik, iv2, lg_libelle, pos_libelle, VB, KB, CAR, statut);
    return;
  }
  // Status 12 draws nothing and says nothing more.
  statut = 12;
  LOC_ABSENT(seance, 2, "le dessin des resultats");
}

void DS1_DESSINDEFORMEE(DS1_SEANCE::Seance& seance, int option, int couleur, int nb_comp, double coeff,
                        std::int32_t iv1, std::int32_t ik, std::int32_t iv2, const double* boite, int& point,
                        VUES::VueV VB, VUES::VueK KB) {
  if (const auto f = seance.rappels.DEFORMEE)
    f(seance, option, couleur, nb_comp, coeff, iv1, ik, iv2, boite, point, VB, KB);
}

void DESSIN_SELECTION_EFFORTS(DS1_SEANCE::Seance& seance, int option, int couleur, int nb_comp, double coeff,
                              std::int32_t ik, std::int32_t iv2, const double* boite, int& point, VUES::VueV VB,
                              VUES::VueK KB) {
  if (const auto f = seance.rappels.EFFORTS) f(seance, option, couleur, nb_comp, coeff, ik, iv2, boite, point, VB, KB);
}

}  // namespace DS1_RAPPELS_MOD
