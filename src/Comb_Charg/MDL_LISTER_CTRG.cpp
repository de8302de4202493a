// The listing of the generalised-stress definitions.
#include "Comb_Charg/MDL_LISTER_CTRG.hpp"

#include <algorithm>
#include <string>
#include <vector>

#include "Base/QOR_TYPE_PB.hpp"
#include "Comb_Charg/QOR_CTRG_CONTR_GEN_MOD.hpp"
#include "Decode/DEC_MOD.hpp"
#include "Edition/FMT_FORTRAN_MOD.hpp"
#include "Edition/GST_GESTION_EDITION.hpp"
#include "Modele/MDL_GRAMMAIRES_MOD.hpp"
#include "Modele/MDL_MODELE_MOD.hpp"
#include "Modele/PRS_MOD.hpp"
#include "autres/UNITES_MOD.hpp"

namespace {

namespace G = QOR_CTRG_CONTR_GEN_MOD;
using FMT_FORTRAN_MOD::FMT_G;
using FMT_FORTRAN_MOD::FMT_I;

// Labels of the efforts and the constant term, by problem-type index.
const char* const LIB_SOLLICITATION[3][7] = {{"Fx", "Fy", "Mz", "Ct"},
                                             {"Mx", "Fz", "My", "Ct"},
                                             {"Fx", "Fy", "Fz", "Mx", "My", "Mz", "Ct"}};
// Labels of the coefficient sets, by number of sets J (1, 2, 3) and set.
const char* const LIB_SECTION[3][3] = {{"  "}, {"Or", "Ex"}, {"Or", "Mi", "Ex"}};
constexpr std::size_t LG_TITRE_LIGNE = 71;

struct Sortie : GST_GESTION_EDITION::PageListing {
  void fin() const {
    effacer_titres_locaux();
    sauter(1);
  }
};

// "Barre", then label i at columns 13 i and 13 i + 1; 13 (n + 2) - 10 characters.
std::string LOC_ENTETE(int ipb, int n) {
  std::string t(std::size_t(13 * (n + 2) - 10), ' ');
  t.replace(0, 5, "Barre");
  for (int i = 1; i <= n + 1; ++i) t.replace(std::size_t(13 * i - 1), 2, LIB_SOLLICITATION[ipb][i - 1]);
  return t;
}

// The lines of one bar: one per coefficient set.
void LOC_LIGNES_BARRE(const Sortie& s, std::int32_t num_ext, int J, int n, const std::vector<double>& coeffs) {
  s.reserver(J);
  for (int l = 0; l < J; ++l) {
    std::string ligne = l == 0 ? " " + FMT_I(num_ext, 8) + " " : std::string(10, ' ');
    ligne += LIB_SECTION[J - 1][l];
    for (int m = 0; m <= n; ++m) ligne += (m ? " " : "") + FMT_G(coeffs[std::size_t(l * (n + 1) + m)], 12, 5);
    s.ecrire(ligne);
  }
}

// One definition. Status 0 or 2.
int LOC_LISTER_UNE(const Sortie& s, G::CONT_GEN_STR& d, std::int32_t numero, int ipb, int n) {
  int garder = 5;
  GST_INIT_NB_LIGNE_APRES_TITRE(1, garder);
  s.reserver(2);
  s.ecrire(" --- DEFINITION DES COEFFIENTS DE LA CONTRAINTE : " + FMT_I(numero, 5) + " ---");
  s.ecrire("");
  garder = 1;
  GST_INIT_NB_LIGNE_APRES_TITRE(1, garder);
  bool existe = false;
  int ier = 0;
  G::QOR_CTRG_LIRE_EN_BD(d, numero, existe, ier);
  if (ier != 0) return ier;
  if (!existe) {
    s.reserver(2);
    s.ecrire(std::string(20, ' ') + "Non defini");
    s.ecrire("");
    return 0;
  }
  std::int32_t lg = 0;
  G::QOR_CTRG_LIRE_TITRE(d, lg);
  if (lg > 0) {
    std::string titre(std::size_t(lg), ' ');
    G::QOR_CTRG_LIRE_TITRE(d, lg, titre);
    s.reserver(2);
    for (std::size_t p = 0; p < titre.size(); p += LG_TITRE_LIGNE) s.ecrire(" Titre : " + titre.substr(p, LG_TITRE_LIGNE));
    s.ecrire(" ");
  }
  std::int32_t nb_bar = 0;
  G::QOR_CTRG_LIRE_PARAM(d, nullptr, &nb_bar);
  if (nb_bar >= 1) {
    std::string entete = LOC_ENTETE(ipb, n);
    int lge = int(entete.size());
    GST_DEF_1LIGNE_TITRELOCAL(1, 1, lge, entete, s.KA, s.CAR);
    GST_ECRITURE_TITRELOCAL(1, s.KA, s.CAR);
    const auto& ext = PRS_MOD::PRS_LST_NUM_EXT_BAR;
    for (std::int32_t i = 1; i <= nb_bar; ++i) {
      const std::int32_t type = G::QOR_CTRG_TYP_CONTRG(d, i);
      if (type == 0) continue;
      const int J = G::QOR_CTRG_NB_COEFFS(type, n) / (n + 1);
      if (J < 1) continue;
      std::vector<double> coeffs(std::size_t(J * (n + 1)));
      G::QOR_CTRG_LIRE_TABCOEF(d, i, coeffs);
      // A definition for more bars than the structure has: its own rank.
      const std::int32_t num = std::size_t(i) <= ext.size() ? ext[std::size_t(i - 1)] : i;
      LOC_LIGNES_BARRE(s, num, J, n, coeffs);
    }
  }
  s.fin();
  return 0;
}

}  // namespace

void MDL_LISTER_CTRG(int unite, std::int32_t nb, std::span<double> liste, std::int32_t capacite,
                     CAR_MOD::TabCar& CAR, VUES::VueK KA, int& ier) {
  ier = G::CTRG_OK;
  if (DEC_MOD::TVD_ICLE(MDL_GRAMMAIRES_MOD::ART_CONTRAINTES_GEN) != 1) return;
  const Sortie s{unite, KA, CAR};
  std::vector<std::int32_t> numeros;
  if (nb <= 0) {
    std::vector<std::int32_t> stockes(std::size_t(std::max(capacite, 0)));
    std::int32_t total = 0;
    G::QOR_CTRG_RECHERCHE_EN_BD(total, stockes, ier);
    if (ier != 0) return s.fin();
    stockes.resize(std::size_t(std::min(total, std::max(capacite, 0))));
    numeros = stockes;
    for (std::size_t k = 0; k < numeros.size() && k < liste.size(); ++k) liste[k] = numeros[k];
  } else {
    for (std::int32_t k = 0; k < nb && std::size_t(k) < liste.size(); ++k) {
      std::int32_t numero = 0;
      if (DEC_MOD::DEC_ENTIER(liste[std::size_t(k)], numero, "numero de contrainte generalisee")) numeros.push_back(numero);
    }
  }
  const int type_pb = MDL_MODELE_MOD::MDL_TYPE_PB;
  const int ipb = type_pb == QOR_TYPE_PB::PB_GRILLE ? 1 : type_pb == QOR_TYPE_PB::PB_ESPACE ? 2 : 0;
  const int n = type_pb == QOR_TYPE_PB::PB_ESPACE ? 6 : 3;
  G::CONT_GEN_STR d;
  for (const std::int32_t numero : numeros) {
    ier = LOC_LISTER_UNE(s, d, numero, ipb, n);
    if (ier != 0) {
      G::QOR_CTRG_VIDER(d);
      s.fin();
      return;
    }
  }
  G::QOR_CTRG_VIDER(d);
}
