// The cell mesh as a VTK file (see FEU_MAILLAGE_VTK.hpp).
#include "FEU/FEU_MAILLAGE_VTK.hpp"

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "FEU/FEU_MAILLAGE_INTERNE.hpp"
#include "Resu/QOR_RESU_VTK_ECRITURE_MOD.hpp"
#include "autres/UNITES_MOD.hpp"

namespace FEU_MAILLAGE_MOD {

namespace VTK = QOR_RESU_VTK_ECRITURE_MOD;

namespace {

// A field of the cells, when given, under its name in the file.
struct ChampVtp {
  std::string_view nom;
  const std::optional<std::span<const double>>& valeurs;
};

// The frame the section is drawn in: the origin O and the columns of the
// 3 x 3 frame (stored by columns; a value not given is 0): column 1 the
// normal, 2 and 3 the section's y and z axes.
struct RepereVtp {
  double O[3];
  std::span<const double> REPERE;
  double F(int r, int c) const {
    const std::size_t k = std::size_t(3 * (c - 1) + r - 1);
    return k < REPERE.size() ? REPERE[k] : 0.0;
  }
};

// The mesh's points about the area centroid G, placed in the frame.
void LOC_VTP_POINTS(int unite, const FEU_MAILLAGE_TYPE& m, const double (&G)[2], const RepereVtp& R) {
  const auto ecrire = [unite](std::string_view ligne) { UNITES_MOD::ECRIRE_LIGNE(unite, ligne); };
  const std::int32_t np = std::max(m.NBPTCOORD, 0);
  ecrire("<Points>");
  ecrire("<DataArray type=\"Float64\" NumberOfComponents=\"3\" format=\"ascii\">");
  std::string ligne;
  for (std::int32_t p = 1; p <= np; ++p) {
    const double y = m.sommet(1, p) - G[0], z = m.sommet(2, p) - G[1];
    for (int r = 1; r <= 3; ++r) VTK::QOR_RESU_VTK_AJOUTER_REEL(ligne, R.O[r - 1] + y * R.F(r, 2) + z * R.F(r, 3));
  }
  ecrire(ligne);
  ecrire("</DataArray>");
  ecrire("</Points>");
}

// The cell data of the n cells: the normals and the fields given in one
// element, so that readers keep both; the scalars named are the
// temperatures, else the stresses, else the highest temperatures.
void LOC_VTP_CELLULES(int unite, std::int32_t n, const RepereVtp& R, std::span<const ChampVtp> champs,
                      std::string_view scalaires) {
  const auto ecrire = [unite](std::string_view ligne) { UNITES_MOD::ECRIRE_LIGNE(unite, ligne); };
  ecrire("<CellData Normals=\"cell_normals\"" +
         (scalaires.empty() ? std::string() : " Scalars=\"" + std::string(scalaires) + "\"") + ">");
  ecrire("<DataArray type=\"Float64\" Name=\"cell_normals\" NumberOfComponents=\"3\" format=\"ascii\">");
  std::string ligne;
  for (std::int32_t c = 1; c <= n; ++c)
    for (int r = 1; r <= 3; ++r) VTK::QOR_RESU_VTK_AJOUTER_REEL(ligne, R.F(r, 1));
  ecrire(ligne);
  ecrire("</DataArray>");
  for (const ChampVtp& c : champs) {
    if (!c.valeurs) continue;
    ecrire("<DataArray type=\"Float64\" Name=\"" + std::string(c.nom) + "\" format=\"ascii\">");
    ligne.clear();
    for (std::int32_t i = 0; i < n; ++i) VTK::QOR_RESU_VTK_AJOUTER_REEL(ligne, (*c.valeurs)[std::size_t(i)]);
    ecrire(ligne + "</DataArray>");
  }
  ecrire("</CellData>");
}

// Each cell a polygon of its facets' first points in its own direction
// (0-based point numbers), with the running offsets.
void LOC_VTP_POLYGONES(int unite, const FEU_MAILLAGE_TYPE& m) {
  const auto ecrire = [unite](std::string_view ligne) { UNITES_MOD::ECRIRE_LIGNE(unite, ligne); };
  const std::int32_t n = std::max(m.NBMAILLES, 0);
  ecrire("<Polys>");
  ecrire("<DataArray type=\"Int32\" Name=\"connectivity\" format=\"ascii\">");
  std::string ligne, decalages;
  std::int64_t total = 0;
  for (std::int32_t c = 1; c <= n; ++c) {
    const std::int32_t nf = m.NBFACETS[std::size_t(c - 1)];
    for (std::int32_t j = 1; j <= nf; ++j) {
      const std::int32_t f = m.facette(j, c);
      VTK::QOR_RESU_VTK_AJOUTER_ENTIER(ligne, (f > 0 ? m.extremite(1, f) : m.extremite(2, -f)) - 1);
    }
    total += std::max(nf, 0);
    VTK::QOR_RESU_VTK_AJOUTER_ENTIER(decalages, total);
  }
  ecrire(ligne);
  ecrire("</DataArray>");
  ecrire("<DataArray type=\"Int32\" Name=\"offsets\" format=\"ascii\">");
  ecrire(decalages);
  ecrire("</DataArray>");
  ecrire("</Polys>");
}

}  // namespace

void FEU_MAILLAGE_PRINTVTP(const FEU_MAILLAGE_TYPE& MAILLAGE, std::span<const double> ORIGINE,
                           std::span<const double> REPERE, std::string_view nom, int& ier, std::span<char> message,
                           std::optional<std::span<const double>> TEMPERATURE,
                           std::optional<std::span<const double>> TEMPERATUREMAX,
                           std::optional<std::span<const double>> SIGXX) {
  const FEU_MAILLAGE_TYPE& m = MAILLAGE;
  const std::int32_t n = std::max(m.NBMAILLES, 0), np = std::max(m.NBPTCOORD, 0);
  double G[2] = {0.0, 0.0};
  {
    const std::vector<double> un(std::size_t(n), 1.0);
    FEU_MAILLAGE_GET_NEUTRALFIBER(m, un, G, ier, message);
  }
  ier = FM_OK;
  LOC_MESSAGE(message, "");
  const std::array<ChampVtp, 3> champs{{{"temperature", TEMPERATURE}, {"temperature_max", TEMPERATUREMAX},
                                        {"sigma_axial", SIGXX}}};
  for (const ChampVtp& c : champs)
    if (c.valeurs && c.valeurs->size() < std::size_t(n)) {
      ier = FM_INDEX;
      return LOC_MESSAGE(message, "FEU_MAILLAGE_PRINTVTP, la taille du tableau ne correspond pas au maillage," +
                                      std::string(c.nom));
    }
  const int unite = VTK::QOR_RESU_VTK_OUVRIR(nom, ier, message);
  if (unite == 0) return;
  const auto ecrire = [unite](std::string_view ligne) { UNITES_MOD::ECRIRE_LIGNE(unite, ligne); };
  const RepereVtp R{{ORIGINE.size() > 0 ? ORIGINE[0] : 0.0, ORIGINE.size() > 1 ? ORIGINE[1] : 0.0,
                     ORIGINE.size() > 2 ? ORIGINE[2] : 0.0},
                    REPERE};
  VTK::QOR_RESU_VTK_ECRIRE_DEBUT(unite);
  ecrire(" <Piece NumberOfPoints=\"" + VTK::QOR_RESU_VTK_COMPTE(np) +
         "\" NumberOfVerts=\"0\" NumberOfLines=\"0\" NumberOfStrips=\"0\" NumberOfPolys=\"" +
         VTK::QOR_RESU_VTK_COMPTE(n) + "\">");
  LOC_VTP_POINTS(unite, m, G, R);
  const std::string_view scalaires =
      TEMPERATURE ? "temperature" : SIGXX ? "sigma_axial" : TEMPERATUREMAX ? "temperature_max" : "";
  LOC_VTP_CELLULES(unite, n, R, champs, scalaires);
  LOC_VTP_POLYGONES(unite, m);
  ecrire("</Piece>");
  VTK::QOR_RESU_VTK_ECRIRE_FIN(unite);
  UNITES_MOD::FERMER(unite);
}

}  // namespace FEU_MAILLAGE_MOD
