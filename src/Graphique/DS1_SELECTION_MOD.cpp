// The selection of drawn objects.
#include "Graphique/DS1_SELECTION_MOD.hpp"

#include <array>
#include <cmath>
#include <span>
#include <string>
#include <vector>

#include "Decode/DEC_LISTE_MOD.hpp"
#include "Decode/DEC_MOD.hpp"
#include "Graphique/DS1_X2B_MOD.hpp"
#include "Modele/PRS_MOD.hpp"
#include "Noyau_double/QRN_NOYAU_COMPATIBILITE.hpp"

namespace {

namespace B = DS1_X2B_MOD;

template <class Mot>
void LOC_FIXER(Mot&& mot, int signe) {
  const std::int32_t w = mot;
  const std::int32_t a = w < 0 ? -w : w;
  mot = signe >= 0 ? a : -a;
}

// End nodes of bar k; false when they cannot be read.
bool LOC_FINS(const DS1_X2B_MOD::EtatFormat& format, std::int32_t k, std::array<int, 2>& fins, VUES::VueV VB,
              VUES::VueK KB) {
  int nb = 0, ier = 0;
  QRN_NOYAU_COMPATIBILITE::QRN_DEF_LECT_NOEUDS_BAR(0, k, nb, fins, VB, KB, ier);
  return ier == 0 && fins[0] >= 1 && fins[0] <= format.DS1_GES_NBNOEUD && fins[1] >= 1 &&
         fins[1] <= format.DS1_GES_NBNOEUD;
}

// The bars with an end at a marked node get the step's sign.
void LOC_BARRES_AUX_NOEUDS(const DS1_X2B_MOD::EtatFormat& format, const std::vector<char>& marque, int signe,
                           VUES::VueV VB, VUES::VueK KB) {
  std::array<int, 2> f{};
  for (std::int32_t k = 1; k <= format.DS1_GES_NBBARRE; ++k) {
    if (!LOC_FINS(format, k, f, VB, KB)) continue;
    if (marque[std::size_t(f[0])] || marque[std::size_t(f[1])]) LOC_FIXER(B::MOT_BARRE(format, KB, k), signe);
  }
}

// Nodes and supports shown: those at the ends of the bars shown.
void LOC_DERIVER_NOEUDS_APPUIS(const DS1_X2B_MOD::EtatFormat& format, VUES::VueV VB, VUES::VueK KB) {
  for (std::int32_t k = 1; k <= format.DS1_GES_NBNOEUD; ++k) LOC_FIXER(B::MOT_NOEUD(format, KB, k), -1);
  for (std::int32_t k = 1; k <= format.DS1_GES_NBAPPUI; ++k) LOC_FIXER(B::MOT_APPUI(format, KB, k), -1);
  std::vector<char> vu(std::size_t(format.DS1_GES_NBNOEUD) + 1, 0);
  std::array<int, 2> f{};
  for (std::int32_t k = 1; k <= format.DS1_GES_NBBARRE; ++k) {
    if (B::MOT_BARRE(format, KB, k) < 0 || !LOC_FINS(format, k, f, VB, KB)) continue;
    for (const int n : f) {
      LOC_FIXER(B::MOT_NOEUD(format, KB, n), 1);
      vu[std::size_t(n)] = 1;
    }
  }
  for (std::int32_t s = 1; s <= format.DS1_GES_NBAPPUI; ++s) {
    const std::int32_t n = B::NOEUD_APPUI(format, KB, s);
    if (n > 0 && vu[std::size_t(n)]) LOC_FIXER(B::MOT_APPUI(format, KB, s), 1);
  }
}

// The user numbers of the objects whose word is positive, as a named list.
int LOC_PUBLIER(std::string_view nom, std::int32_t nb, std::int32_t premier, const std::vector<std::int32_t>& ext,
                VUES::VueK KB) {
  std::vector<double> v;
  for (std::int32_t k = 1; k <= nb; ++k)
    if (KB(premier + k - 1) > 0 && std::size_t(k) <= ext.size()) v.push_back(double(std::abs(ext[std::size_t(k - 1)])));
  std::int32_t n = std::int32_t(v.size());
  int ier = 0;
  QOR_ECRITURE_LECTURE_LISTE_BD(DEC_LISTE_MOD::LISTE_ECRIRE, int(nom.size()), nom, n, v.data(), ier);
  return ier;
}

// The user numbers of the list turned into internal ones (0 for a number
// not found or above nb); a number no integer holds is said (1116) and
// selects nothing.
void LOC_INTERNES(double* liste, int n, void (*recherche)(std::int32_t, std::int32_t&), std::int32_t nb) {
  for (int i = 0; i < n; ++i) {
    std::int32_t numero = 0, k = 0;
    if (DEC_MOD::DEC_ENTIER(liste[i], numero)) recherche(numero, k);
    if (k > nb) k = 0;
    liste[i] = double(k);
  }
}

// Every bar, node and support gets the sign.
void LOC_TOUT(const DS1_X2B_MOD::EtatFormat& format, int signe, VUES::VueK KB) {
  for (std::int32_t k = 1; k <= format.DS1_GES_NBBARRE; ++k) LOC_FIXER(B::MOT_BARRE(format, KB, k), signe);
  for (std::int32_t k = 1; k <= format.DS1_GES_NBNOEUD; ++k) LOC_FIXER(B::MOT_NOEUD(format, KB, k), signe);
  for (std::int32_t k = 1; k <= format.DS1_GES_NBAPPUI; ++k) LOC_FIXER(B::MOT_APPUI(format, KB, k), signe);
}

// The nodes of the list (user numbers, made internal) get the sign, then
// the bars with an end at a node of that sign.
void LOC_NOEUDS(const DS1_X2B_MOD::EtatFormat& format, int signe, int n, double* liste, VUES::VueV VB, VUES::VueK KB) {
  LOC_INTERNES(liste, n, MDL_NOEUD_RECHERCHE_NUM_INT, format.DS1_GES_NBNOEUD);
  for (int i = 0; i < n; ++i)
    if (liste[i] > 0) LOC_FIXER(B::MOT_NOEUD(format, KB, std::int32_t(liste[i])), signe);
  std::vector<char> marque(std::size_t(format.DS1_GES_NBNOEUD) + 1, 0);
  for (std::int32_t k = 1; k <= format.DS1_GES_NBNOEUD; ++k) {
    const std::int64_t w = B::MOT_NOEUD(format, KB, k);
    marque[std::size_t(k)] = w * signe >= 0;
  }
  LOC_BARRES_AUX_NOEUDS(format, marque, signe, VB, KB);
}

// The bars of the list (user numbers, made internal): genre 2 gives them
// the sign, genre 4 turns each over (shown to hidden and back).
void LOC_BARRES(const DS1_X2B_MOD::EtatFormat& format, int genre, int signe, int n, double* liste, VUES::VueK KB) {
  LOC_INTERNES(liste, n, MDL_BARRE_RECHERCHE_NUM_INT, format.DS1_GES_NBBARRE);
  for (int i = 0; i < n; ++i) {
    if (liste[i] <= 0) continue;
    auto mot = B::MOT_BARRE(format, KB, std::int32_t(liste[i]));
    if (genre == 2) {
      LOC_FIXER(mot, signe);
    } else {
      const std::int32_t w = mot;
      mot = w < 1 ? std::abs(w) : -std::abs(w);
    }
  }
}

// The supports of the list (all of them when it is empty) get the sign,
// then the bars with an end at the node of a support of that sign.
void LOC_APPUIS(const DS1_X2B_MOD::EtatFormat& format, int signe, int n, double* liste, VUES::VueV VB, VUES::VueK KB) {
  if (n > 0) {
    LOC_INTERNES(liste, n, MDL_APPUI_RECHERCHE_NUM_INT, format.DS1_GES_NBAPPUI);
    for (int i = 0; i < n; ++i)
      if (liste[i] > 0) LOC_FIXER(B::MOT_APPUI(format, KB, std::int32_t(liste[i])), signe);
  } else {
    for (std::int32_t k = 1; k <= format.DS1_GES_NBAPPUI; ++k) LOC_FIXER(B::MOT_APPUI(format, KB, k), signe);
  }
  std::vector<char> marque(std::size_t(format.DS1_GES_NBNOEUD) + 1, 0);
  for (std::int32_t s = 1; s <= format.DS1_GES_NBAPPUI; ++s) {
    const std::int64_t w = B::MOT_APPUI(format, KB, s);
    const std::int32_t nd = B::NOEUD_APPUI(format, KB, s);
    if (w * signe >= 0 && nd > 0) marque[std::size_t(nd)] = 1;
  }
  LOC_BARRES_AUX_NOEUDS(format, marque, signe, VB, KB);
}

// The cables: genre 7 all of them get the sign; genre 8 those of the list
// (user numbers; one no integer holds is said and passed over) get it,
// genre 9 those of the list are turned over.
void LOC_CABLES(const DS1_X2B_MOD::EtatFormat& format, int genre, int signe, int n, const double* liste,
                VUES::VueK KB) {
  if (genre == 7) {
    for (std::int32_t k = 1; k <= format.DS1_GES_NBCABLE; ++k) LOC_FIXER(B::MOT_CABLE(format, KB, k), signe);
    return;
  }
  for (int i = 0; i < n; ++i) {
    std::int32_t num = 0;
    if (!DEC_MOD::DEC_ENTIER(liste[i], num, "cable")) continue;
    for (std::int32_t k = 1; k <= format.DS1_GES_NBCABLE; ++k) {
      if (KB(format.DS1_GES_ICABLE + (k - 1) * B::DS1_GES_LGCABLE) != num) continue;
      auto mot = B::MOT_CABLE(format, KB, k);
      if (genre == 8)
        LOC_FIXER(mot, signe);
      else
        mot = -std::int32_t(mot);
      break;
    }
  }
}

}  // namespace

void DS1_SELECTION_DESELECT_BARRESNOEUDS(DS1_X2B_MOD::EtatFormat& format,
                                         const DS1_LEC_FICHPARAM_MOD::ParametresDessin& parametres, int signe,
                                         int genre, int n, double* liste, VUES::VueV VB, VUES::VueK KB, int& statut) {
  statut = 0;
  if (KB.taille() == 0) return;
  switch (genre) {
    case 0: LOC_TOUT(format, signe, KB); break;
    case 1: LOC_NOEUDS(format, signe, n, liste, VB, KB); break;
    case 2:
    case 4: LOC_BARRES(format, genre, signe, n, liste, KB); break;
    case 6: LOC_APPUIS(format, signe, n, liste, VB, KB); break;
    case 3:
    case 5: B::DS1_X2B_CONSTRUIRE_TABLES(format, parametres, genre, VB, KB); break;
    case 7:
    case 8:
    case 9: LOC_CABLES(format, genre, signe, n, liste, KB); break;
    default: break;
  }
  if (genre == 2 || genre == 3 || genre == 6) LOC_DERIVER_NOEUDS_APPUIS(format, VB, KB);
  LOC_PUBLIER("$noeud", format.DS1_GES_NBNOEUD, format.DS1_GES_INOEUD, PRS_MOD::PRS_LST_NUM_EXT_NOEUD, KB);
  LOC_PUBLIER("$barre", format.DS1_GES_NBBARRE, format.DS1_GES_IBARRE, PRS_MOD::PRS_LST_NUM_EXT_BAR, KB);
  statut = LOC_PUBLIER("$appui", format.DS1_GES_NBAPPUI, format.DS1_GES_IAPPUI, PRS_MOD::PRS_LST_NUM_EXT_APPUI, KB);
}

void DS1_INIT_LECTURE_OBJETSELECT(DS1_SELECTION_MOD::ObjetSelectionne& selection, int option, int& type, int& num) {
  auto& S = selection;
  if (option == 1) {
    S.OBJSEL_TYPE = S.OBJSEL_NUM = 0;
  } else {
    type = S.OBJSEL_TYPE;
    num = S.OBJSEL_NUM;
  }
}

void DS1_DEFINITION_OBJETSELECT(DS1_SELECTION_MOD::ObjetSelectionne& selection,
                                const DS1_SELECTION_MOD::DessinObjet& dessiner, int type, int num) {
  auto& S = selection;
  if (S.OBJSEL_TYPE != 0) dessiner(DS1_SELECTION_MOD::RESTAURER, S.OBJSEL_TYPE, S.OBJSEL_NUM);
  S.OBJSEL_TYPE = type;
  S.OBJSEL_NUM = num;
  if (type != 0) dessiner(DS1_SELECTION_MOD::SURLIGNER, type, num);
}
