// QOR_DYN_PRODUIT_M_AU_MOD: mass times a nodal vector (see the header).
#include "Dynamique/QOR_DYN_PRODUIT_M_AU_MOD.hpp"

#include <algorithm>
#include <array>

#include "Noyau_double/QRN_NOYAU_COMPATIBILITE.hpp"

namespace QOR_DYN_PRODUIT_M_AU_MOD {

namespace {

namespace S = MP_MASSE_P_MOD;

// Reads "+MP0" and runs `produit` on it; 44170 and a zero output when the
// record is missing or unreadable. The store is emptied on every path.
template <class Produit>
void LOC_AVEC_MAGASIN(int& ier, std::span<double> F, Produit&& produit) {
  S::MASSE_P store;
  bool existe = false;
  S::MP_MASSE_P_LIRE_EN_BD(store, existe, ier);
  if (!existe || ier != 0) {
    std::fill(F.begin(), F.end(), 0.0);
    ier = DYN_SANS_MAGASIN;
  } else {
    produit(store);
  }
  S::MP_MASSE_P_VIDER(store);
}

}  // namespace

void DYN_MULT_M_AU_MAGASIN(const S::MASSE_P& store, std::span<const double> TAB_VR_U, VUES::VueK KB, VUES::VueV WB,
                           int& ier, std::span<double> TAB_FORCE_N1) {
  const S::SourceMassesMP source(store);
  QRN_NOYAU_COMPATIBILITE::QOR_H6_MAT_M_PRODUIT(&source, false, TAB_VR_U, TAB_FORCE_N1, ier, KB, WB);
}

void DYN_MULT_M_AU_EXC_MAGASIN(const S::MASSE_P& store, std::span<const double> TAB_VR_U,
                               std::span<const double> V_ALPHAK, std::span<const double> TAB_ACC, VUES::VueK KB,
                               VUES::VueV WB, int& ier, std::span<double> TAB_FORCE_N1) {
  std::array<double, 3> facteurs{};
  for (std::size_t d = 0; d < facteurs.size(); ++d) facteurs[d] = V_ALPHAK[d] * TAB_ACC[d];
  const S::SourceMassesMP source(store);
  QRN_NOYAU_COMPATIBILITE::QOR_H6_MAT_M_PRODUIT(&source, true, TAB_VR_U, TAB_FORCE_N1, ier, KB, WB, &facteurs);
}

void QOR_DYN_MULT_M_AU(std::span<const double> TAB_VR_U, VUES::VueK KB, VUES::VueV WB, int& ier,
                       std::span<double> TAB_FORCE_N1) {
  LOC_AVEC_MAGASIN(ier, TAB_FORCE_N1, [&](const S::MASSE_P& store) {
    DYN_MULT_M_AU_MAGASIN(store, TAB_VR_U, KB, WB, ier, TAB_FORCE_N1);
  });
}

void QOR_DYN_MULT_M_AU_EXC(std::span<const double> TAB_VR_U, std::span<const double> V_ALPHAK,
                           std::span<const double> TAB_ACC, VUES::VueK KB, VUES::VueV WB, int& ier,
                           std::span<double> TAB_FORCE_N1) {
  LOC_AVEC_MAGASIN(ier, TAB_FORCE_N1, [&](const S::MASSE_P& store) {
    DYN_MULT_M_AU_EXC_MAGASIN(store, TAB_VR_U, V_ALPHAK, TAB_ACC, KB, WB, ier, TAB_FORCE_N1);
  });
}

}  // namespace QOR_DYN_PRODUIT_M_AU_MOD
