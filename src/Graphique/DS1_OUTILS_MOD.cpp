// Text and size routines of the drawing mode.
#include "Graphique/DS1_OUTILS_MOD.hpp"

#include <algorithm>
#include <cstdint>

#include "IHM_CMD/QOR_BEKGKS_IHM.hpp"

namespace DS1_OUTILS_MOD {

void DS1_RAPPELHAUTEURPOLICE(const DS1_LEC_FICHPARAM_MOD::ParametresDessin& parametres, double& h1, double& h2) {
  h1 = parametres.DS1_MNU_HTEXTE[1];
  h2 = parametres.DS1_MNU_HTEXTE[2];
}

void DS1_RAPPELTYPPOLICE(const DS1_LEC_FICHPARAM_MOD::ParametresDessin& parametres, int& police1, int& police2) {
  police1 = parametres.DS1_MNU_IPOLICE[1];
  police2 = parametres.DS1_MNU_IPOLICE[2];
}

void DS1_FX_TEXTE_MENUS(const DS1_LEC_FICHPARAM_MOD::ParametresDessin& parametres) {
  QOR_BEKGKS_IHM::BEK_FX_POLICE_TEXTE0(parametres.DS1_MNU_IPOLICE[1], 2);
  QOR_BEKGKS_IHM::BEK_FX_HAUTEUR_TEXTE0(parametres.DS1_MNU_HTEXTE[2]);
}

void DS1_RAPPELHAUTEURBOUTON(const DS1_LEC_FICHPARAM_MOD::ParametresDessin& parametres, double& hauteur) {
  hauteur = parametres.DS1_MNU_HBOUTON;
}

void DS1_CALCULLONGUEURCHAINSANSBLANC(int& n, int& longueur, std::string_view texte) {
  if (n == 0) n = int(texte.size());
  const int fin = std::min(n, int(texte.size()));
  longueur = n;
  for (int i = fin; i >= 1; --i)
    if (texte[std::size_t(i - 1)] != ' ') {
      longueur = i;
      return;
    }
}

void ALLOCATION_1TABCAR_DANS_TAB_CAR(CAR_MOD::TabCar& CAR, int option, int e, int n, int& debut, int& statut) {
  if (e < 2) e = 1;
  if (n < 1) n = 0;
  const std::int64_t t = CAR.sommet;
  // Quotient truncated toward zero: an empty table starts at e.
  const std::int64_t a = std::int64_t(e) * ((t - 1) / e + 1);
  const std::int64_t fin = a + std::int64_t(n) * e;
  if (fin > CAR.taille()) {
    statut = 1;
    return;
  }
  statut = 0;
  debut = std::int32_t(a + 1);
  if (option == 1) CAR.sommet = std::int32_t(fin);
  if (CAR.max_atteint < fin) CAR.max_atteint = std::int32_t(fin);
}

void TRANSFORMATION_ENTIER_CHAINCAR(int valeur, int f, int& longueur, std::string& champ) {
  if (f < 0) f = 0;
  if (int(champ.size()) < f) champ.resize(std::size_t(f), ' ');
  std::string chiffres;
  std::int64_t v = valeur < 0 ? -std::int64_t(valeur) : std::int64_t(valeur);
  do {
    chiffres.insert(chiffres.begin(), char('0' + v % 10));
    v /= 10;
  } while (v != 0);
  if (valeur < 0) chiffres.insert(chiffres.begin(), '-');
  if (int(chiffres.size()) > f) {
    champ.replace(0, std::size_t(f), std::size_t(f), '*');
    longueur = f;
    return;
  }
  champ.replace(std::size_t(f) - chiffres.size(), chiffres.size(), chiffres);
  longueur = int(chiffres.size());
}

}  // namespace DS1_OUTILS_MOD
