// TRQ_INF_SI: surface lists and the valuation of their lines.
#include "Dormel/TRQ_INF_SI.hpp"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <utility>

#include "Dormel/TRQ_ERR_ERREURS.hpp"
#include "Dormel/TRQ_STD_STANDARD.hpp"
#include "Dormel/UTI_LI.hpp"

namespace TRQ_INF_SI {

namespace {

std::list<TRQ_T_SI>::iterator INF_CHERCHER(TRQ_T_LISTE_SI& L, int NUM) {
  return std::find_if(L.SURFACES.begin(), L.SURFACES.end(), [&](const TRQ_T_SI& s) { return s.NUM_SI == NUM; });
}

}  // namespace

// ---- list ---------------------------------------------------------------------------------

void INF_RESERVER_SI_VIDE(TRQ_T_LISTE_SI& LISTE, int NUM) {
  TRQ_MEM::MEM_OBTENIR([&] {
    LISTE.SURFACES.emplace_back().NUM_SI = NUM;
    LISTE.COURANTE = std::prev(LISTE.SURFACES.end());
  });
}

void INF_DONNER_P_SI(TRQ_T_LISTE_SI& LISTE, int NUM, TRQ_T_SI*& SI) {
  const auto it = INF_CHERCHER(LISTE, NUM);
  SI = nullptr;
  if (it == LISTE.SURFACES.end()) return;
  LISTE.COURANTE = it;
  SI = &*it;
}

void INF_SUPPRIMER_SI(TRQ_T_LISTE_SI& LISTE, int NUM) {
  const auto it = INF_CHERCHER(LISTE, NUM);
  if (it == LISTE.SURFACES.end()) return;
  LISTE.SURFACES.erase(it);
  LISTE.COURANTE = LISTE.SURFACES.begin();
}

void INF_VIDER_LISTE_SI(TRQ_T_LISTE_SI& LISTE) {
  LISTE.SURFACES.clear();
  LISTE.COURANTE = LISTE.SURFACES.end();
}

void LOC_VIDER_SI(TRQ_T_SI& SI) {
  SI.P_Y_LI.LIBERER();
  SI.P_NUM_REP_TRANS.LIBERER();
  SI.P_Z_LI_CST.LIBERER();
  SI.P_X_LI_CST.LIBERER();
  SI.P_TAB_LI_VAR.LIBERER();
  SI.LI_VAR_MEMES_X = false;
}

int INF_LONGUEUR_LISTE_SI(const TRQ_T_LISTE_SI& LISTE) { return static_cast<int>(LISTE.SURFACES.size()); }

void INF_DEBUT_LISTE_SI(TRQ_T_LISTE_SI& LISTE, TRQ_T_SI*& SI) {
  LISTE.COURANTE = LISTE.SURFACES.begin();
  SI = LISTE.SURFACES.empty() ? nullptr : &LISTE.SURFACES.front();
}

bool INF_SUIVANT_LISTE_SI(TRQ_T_LISTE_SI& LISTE, TRQ_T_SI*& SI) {
  SI = nullptr;
  if (LISTE.COURANTE == LISTE.SURFACES.end()) return false;
  ++LISTE.COURANTE;
  if (LISTE.COURANTE == LISTE.SURFACES.end()) return false;
  SI = &*LISTE.COURANTE;
  return true;
}

// ---- valuation ----------------------------------------------------------------------------

void INF_LI_CST_VALUER(TRQ_T_SI& SI, const TRQ_MEM::TabR2& TAB_Z_SI, double X0, double Y_MIN, double Y_MAX,
                       const std::vector<double>* OPT_Y_LI, std::optional<double> PAS) {
  using namespace TRQ_ERR_ERREURS;
  const int NX = TAB_Z_SI.LIGNES();
  const int NLI = TAB_Z_SI.COLONNES();
  // Lines without any ordinate are no lines either.
  if (NLI < 1 || NX < 1) {
    ERR_STOCKER_ERREUR(ERR_LI_UNITAIRES);
    return;
  }
  TRQ_MEM::MEM_ALLOUER_R1(SI.P_Y_LI, NLI);
  if (!SI.P_Y_LI.PRESENT()) return;
  if (OPT_Y_LI != nullptr) {
    if (static_cast<int>(OPT_Y_LI->size()) != NLI) {
      ERR_STOCKER_ERREUR(ERR_NB_LI_UNITAIRES);
      return;
    }
    std::copy(OPT_Y_LI->begin(), OPT_Y_LI->end(), SI.P_Y_LI.VALEURS().begin());
  } else if (NLI == 1) {
    SI.P_Y_LI(1) = (Y_MIN + Y_MAX) / 2.0;
  } else {
    for (int k = 1; k <= NLI; ++k) SI.P_Y_LI(k) = Y_MIN + (k - 1) * (Y_MAX - Y_MIN) / (NLI - 1);
  }
  // Several lines stand at strictly increasing lateral positions: the
  // surface is interpolated between them.
  for (int k = 2; k <= NLI; ++k)
    if (!(SI.P_Y_LI(k) > SI.P_Y_LI(k - 1))) {
      ERR_STOCKER_ERREUR(ERR_NB_LI_UNITAIRES);
      return;
    }
  // Every ordinate is written: lines of the same size keep their storage.
  if (!SI.P_Z_LI_CST.PRESENT() || SI.P_Z_LI_CST.LIGNES() != NX || SI.P_Z_LI_CST.COLONNES() != NLI)
    TRQ_MEM::MEM_ALLOUER_R2_A_ECRIRE(SI.P_Z_LI_CST, NX, NLI);
  if (!SI.P_Z_LI_CST.PRESENT()) return;
  for (int j = 1; j <= NLI; ++j) std::ranges::copy(TAB_Z_SI.COLONNE(j), SI.P_Z_LI_CST.COLONNE(j).begin());
  SI.NB_LI = NLI;
  // The grid follows the step the ordinates were tabulated at: a surface
  // valued again with as many points and another step takes the new one
  // (keeping the old grid would leave the new ordinates at the abscissae of
  // an earlier valuation, and each result hanging on what was valued before).
  const bool autre_pas = PAS && (*PAS != SI.PAS_X_LI_CST ||
                                 (SI.P_X_LI_CST.PRESENT() && SI.P_X_LI_CST.TAILLE() >= 1 && SI.P_X_LI_CST(1) != X0));
  if (SI.NB_X_LI_CST != NX || autre_pas) {
    const bool nouvelle_taille = SI.NB_X_LI_CST != NX || !SI.P_X_LI_CST.PRESENT();
    SI.NB_X_LI_CST = NX;
    if (PAS) SI.PAS_X_LI_CST = *PAS;
    if (nouvelle_taille) TRQ_MEM::MEM_ALLOUER_R1_A_ECRIRE(SI.P_X_LI_CST, NX);
    if (!SI.P_X_LI_CST.PRESENT()) return;
    for (int i = 1; i <= NX; ++i) SI.P_X_LI_CST(i) = X0 + (i - 1) * SI.PAS_X_LI_CST;
  }
  SI.SEUIL_LI_CST = TRQ_STD_STANDARD::TRQ_STD_SEUIL() * UTI_LI::UTI_LI_MAX_ABS(TAB_Z_SI.VALEURS());
}

namespace {

// Values the NLI variable-step lines of SI, line i from LIGNE(i) = (its
// abscissae, its ordinates: the missing ones are 0), and SEUIL_LI_VAR.
template <class Ligne>
void INF_VALUER_LIGNES_VAR(TRQ_T_SI& SI, int NLI, Ligne LIGNE) {
  SI.LI_VAR_MEMES_X = false;
  if (NLI != SI.NB_LI) {
    TRQ_ERR_ERREURS::ERR_STOCKER_ERREUR(TRQ_ERR_ERREURS::ERR_NB_LI_UNITAIRES);
    return;
  }
  if (!SI.P_TAB_LI_VAR.PRESENT() || SI.P_TAB_LI_VAR.TAILLE() < NLI) {
    if (!TRQ_MEM::MEM_OBTENIR([&] { SI.P_TAB_LI_VAR.DIMENSIONNER(NLI); })) {
      SI.P_TAB_LI_VAR.LIBERER();
      return;
    }
  }
  double m = 0.0;
  // The pairs of equal abscissae, sought once for the lines over the same ones.
  std::vector<std::size_t> doubles;
  std::span<const double> x_doubles;
  // Whether the lines are over the abscissae of the first one.
  bool memes_x = true;
  std::span<const double> x_1;
  for (int i = 1; i <= NLI; ++i) {
    const auto [x, zd] = LIGNE(i);
    if (i == 1) x_1 = x;
    else
      memes_x = memes_x && x.size() == x_1.size() &&
                (x.data() == x_1.data() || std::equal(x.begin(), x.end(), x_1.begin()));
    TRQ_T_LI_VAR& ligne = SI.P_TAB_LI_VAR(i);
    const int n = static_cast<int>(x.size());
    ligne.NB_PTS_LI_VAR = n;
    // Every point is written: lines of the same size keep their storage.
    for (TRQ_MEM::TabR1* t : {&ligne.P_X_LI_VAR, &ligne.P_Z_LI_VAR})
      if (!t->PRESENT() || t->TAILLE() != n) TRQ_MEM::MEM_ALLOUER_R1_A_ECRIRE(*t, n);
    if (!ligne.P_X_LI_VAR.PRESENT() || !ligne.P_Z_LI_VAR.PRESENT()) {
      ligne.NB_PTS_LI_VAR = 0;
      return;
    }
    const std::size_t nz = std::min(zd.size(), x.size());
    std::ranges::copy(x, ligne.P_X_LI_VAR.VALEURS().begin());
    std::ranges::copy(zd.first(nz), ligne.P_Z_LI_VAR.VALEURS().begin());
    const std::span<double> z = ligne.P_Z_LI_VAR.VALEURS();
    std::fill(z.begin() + static_cast<std::ptrdiff_t>(nz), z.end(), 0.0);
    const double mz = UTI_LI::UTI_LI_MAX_ABS(z);
    m = std::max(m, mz);
    if (!TRQ_MEM::MEM_OBTENIR([&] {
          if (x_doubles.data() != x.data() || x_doubles.size() != x.size()) {
            doubles = UTI_LI::UTI_LI_DOUBLES(x);
            x_doubles = x;
          }
          ligne.SAUTS = UTI_LI::UTI_LI_SAUTS(ligne.P_X_LI_VAR.VALEURS(), z, mz, doubles);
          ligne.PLIS = UTI_LI::UTI_LI_PLIS(ligne.P_X_LI_VAR.VALEURS(), z, mz, doubles);
          ligne.SINGULIERS.clear();
          std::ranges::merge(ligne.SAUTS, ligne.PLIS, std::back_inserter(ligne.SINGULIERS));
          ligne.SINGULIERS.erase(std::unique(ligne.SINGULIERS.begin(), ligne.SINGULIERS.end()), ligne.SINGULIERS.end());
        }))
      return;
  }
  SI.SEUIL_LI_VAR = TRQ_STD_STANDARD::TRQ_STD_SEUIL() * m;
  SI.LI_VAR_MEMES_X = memes_x && NLI >= 1;
}

}  // namespace

void INF_LI_VAR_VALUER(TRQ_T_SI& SI, std::span<const TRQ_T_LI_VAR> TAB_LI_VAR) {
  INF_VALUER_LIGNES_VAR(SI, static_cast<int>(TAB_LI_VAR.size()), [&](int i) {
    const TRQ_T_LI_VAR& donnee = TAB_LI_VAR[static_cast<std::size_t>(i - 1)];
    return std::pair{donnee.P_X_LI_VAR.VALEURS(), donnee.P_Z_LI_VAR.VALEURS()};
  });
}

void INF_LI_VAR_VALUER(TRQ_T_SI& SI, std::span<const double> X, const TRQ_MEM::TabR2& Z) {
  INF_VALUER_LIGNES_VAR(SI, Z.COLONNES(), [&](int j) { return std::pair{X, Z.COLONNE(j).first(X.size())}; });
}

std::string_view INF_TEXTE_TYPE_SI(int TYPE_SI) {
  switch (TYPE_SI) {
    case SI_1D: return "SI 1D";
    case SI_15D_LINEAIRE: return "SI 1.5D a variation lineaire";
    case SI_15D_MONOTONE: return "SI 1.5D a variation monotone";
    case SI_15D_QUELCONQUE: return "SI 1.5D a variation quelconque";
    case SI_2D_LINEAIRE: return "SI 2D a variation lineaire";
    case SI_2D_QUELCONQUE: return "SI 2D a variation quelconque";
    default: return "SI non definie";
  }
}

}  // namespace TRQ_INF_SI
