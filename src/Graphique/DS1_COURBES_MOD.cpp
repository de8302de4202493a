// What the drawings share about drawn curves.
#include "Graphique/DS1_COURBES_MOD.hpp"

#include <algorithm>
#include <array>
#include <string>

#include "Graphique/DS1_RAPPELS_MOD.hpp"
#include "Graphique/DS1_STRUCTURE_MOD.hpp"
#include "Graphique/DS1_X2A_MOD.hpp"
#include "Graphique/DS1_X2B_MOD.hpp"
#include "Modele/MDL_MODELE_MOD.hpp"
#include "Resu/QOR_RESU_RESULTATS.hpp"

namespace {
namespace B = DS1_X2B_MOD;
}  // namespace

void DS1_RECHERCHEPOINTS_SURCOURBE_ECRITURE(const DS1_X2B_MOD::EtatFormat& format,
                                            const DS1_LEC_FICHPARAM_MOD::ParametresDessin& parametres,
                                            DS1_RAPPELS_MOD::Rappels& rappels, int kind, int rang, int ncomp,
                                            double coef, std::int32_t iv1, std::int32_t ik, std::int32_t iv2,
                                            VUES::VueV VB, VUES::VueK KB) {
  if (format.DS1_FMT_DEBUT == 0) return;
  const std::array<double, 4> zero{};
  for (std::int32_t i = format.DS1_FMT_DEBUT; i != 0; i = std::int32_t(VB(i + 1))) {
    if (int(VB(i)) != B::ENR_VALEUR_POINT || int(VB(i + 4)) != rang) continue;
    int point = int(VB(i + 5));
    const int c = DS1_X2A_MOD::DR1_ICOUL_CADRE(parametres);
    if (kind == 0)
      DS1_RAPPELS_MOD::DS1_DESSINDEFORMEE(rappels, 3, c, ncomp, coef, iv1, ik, iv2, zero.data(), point, VB, KB);
    else
      DS1_RAPPELS_MOD::DESSIN_SELECTION_EFFORTS(rappels, 3, c, ncomp, coef, ik, iv2, zero.data(), point, VB, KB);
  }
}

void DS1_SAUVRESULTATS_DERNIERERECHERCHE(DS1_COURBES_MOD::Recherche& r, int option, double* xybt, int& itype,
                                         int& num) {
  if (option == 1) {
    for (int k = 0; k < 4; ++k) r.boite[std::size_t(k)] = xybt[k];
    r.type = itype;
    r.num = num;
  } else {
    for (int k = 0; k < 4; ++k) xybt[k] = r.boite[std::size_t(k)];
    itype = r.type;
    num = r.num;
  }
}

void DS1_SAUVTYPCOURBE(DS1_COURBES_MOD::Courbes& courbes, int option, int& icase, int& ifam, int& ikind) {
  auto& c = courbes;
  if (option == 1) {
    c.COURBE_CAS = icase;
    c.COURBE_FAM = ifam;
    c.COURBE_KIND = ikind;
  } else {
    icase = c.COURBE_CAS;
    ifam = c.COURBE_FAM;
    ikind = c.COURBE_KIND;
  }
}

void DS1_MODIF_PARAMCHARGE(const DS1_X2B_MOD::EtatFormat& format, int ikey, int n, const double* xlst, int icoul,
                           int iopt2, int iopt1, VUES::VueV VB) {
  if (format.DS1_FMT_DEBUT == 0) return;
  int rang = 0;
  for (std::int32_t i = format.DS1_FMT_DEBUT; i != 0; i = std::int32_t(VB(i + 1))) {
    if (int(VB(i)) != B::ENR_CHARGE) continue;
    ++rang;
    const double cle = ikey == 9 ? double(VB(i + 5)) : double(rang);
    bool choisi = n == 0;
    for (int k = 0; k < n && !choisi; ++k) choisi = xlst[k] == cle;
    if (!choisi) continue;
    if (icoul >= 0)
      VB(i + 6) = double(icoul);
    else if (icoul == -2)
      VB(i + 6) = -double(VB(i + 6));
    if (iopt1 >= 0) VB(i + 7) = double(iopt1);
    if (iopt2 >= 0) VB(i + 8) = double(iopt2);
  }
}

void DS1_CALCULCOEFF_EFFORTCONTDPLT_FCTFENETRE(DS1_X2A_MOD::Vue& vue, DS1_X2_MOD::Etendue& etendue,
                                               const DS1_X2B_MOD::EtatFormat& format,
                                               const XXDS7_PIL_MOD::Postes& postes,
                                               const DS1_LEC_FICHPARAM_MOD::ParametresDessin& parametres,
                                               DS1_RAPPELS_MOD::Rappels& rappels, double vmax, double taille,
                                               double& coef, VUES::VueV VB, VUES::VueK KB) {
  if (vmax <= 0) {
    coef = 0.01;
    return;
  }
  if (!vue.DS1_CADRAGE_FAIT || !vue.DS1_ZOOM_APPLIQUE) {
    int nt = 0;
    double xt = 0;
    DS1_GESTION_DESSIN_STRUCTURE(vue, etendue, format, postes, parametres, rappels, -1, 0, 0, nullptr, false, nullptr,
                                 nt, &xt, VB, KB);
  }
  // The drawing zone of the output being drawn (a file has its own): the
  // largest value measures taille centimetres there.
  double rx = 0, ry = 0;
  DS1_CALCULCOORDECRANUSER(vue, postes, rx, ry);
  coef = rx != 0 ? rx * taille / vmax / 100 : 0.01;
}

bool DS1_CAS_RUINE(std::string_view titre) { return titre.starts_with(QOR_RESU_RESULTATS::RESU_MENTION_RUINE); }

double DS1_COEFF_CAS_RUINE(DS1_X2A_MOD::Vue& vue, DS1_X2_MOD::Etendue& etendue, const DS1_X2B_MOD::EtatFormat& format,
                           const XXDS7_PIL_MOD::Postes& postes,
                           const DS1_LEC_FICHPARAM_MOD::ParametresDessin& parametres, DS1_RAPPELS_MOD::Rappels& rappels,
                           int code, double vmax, VUES::VueV VB, VUES::VueK KB) {
  const int classe = B::DS1_FAMILLE_COURBE(std::max(code, 0), MDL_MODELE_MOD::MDL_NB_COORD, 0);
  double coef = 0;
  DS1_CALCULCOEFF_EFFORTCONTDPLT_FCTFENETRE(vue, etendue, format, postes, parametres, rappels, vmax,
                                            vue.DS1_CFF_TLEDSS[std::size_t(classe)], coef, VB, KB);
  return coef;
}

std::string DS1_TITRE_ECHELLE_PROPRE(std::string_view titre) {
  const std::string mention = QOR_RESU_RESULTATS::RESU_MENTION_TITRE(titre);
  return mention + " (echelle propre)" + std::string(titre.substr(mention.size()));
}
