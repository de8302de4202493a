// QOR_RESU_VTK_ECRITURE_MOD: VTK PolyData point and line files.
//
// Layout of a file (N points of C cells; K "Verts" for a point set,
// "Lines" for segments):
//   <?xml ...?> <VTKFile type="PolyData" ...> <PolyData>
//    <Piece NumberOfPoints=".." NumberOfVerts=".." NumberOfLines=".." ...>
//   <Points> one line of 3N reals </Points>
//   <K> connectivity 0..N-1, offsets (1..N, or 2, 4, .. 2C) </K>
//   <CellData Scalars=".."> the integer fields, then the real ones </CellData>
//   </Piece> </PolyData> </VTKFile>
#include "Resu/QOR_RESU_VTK_ECRITURE_MOD.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>

#include "Edition/QORERR_MOD.hpp"
#include "autres/QOR_CHN_MOD.hpp"
#include "autres/QOR_FICHIERS.hpp"
#include "autres/UNITES_MOD.hpp"

namespace QOR_RESU_VTK_ECRITURE_MOD {

namespace {

constexpr int UNITE_PREMIERE = 10, UNITE_DERNIERE = 42;
// Warning of the fire listings whose variant 4 names a folder not made.
constexpr int MSG_LISTE_FEU = 2157, VAR_DOSSIER = 4;

// The kind of cell of a writer.
struct GenreCellules {
  const char* element;     // "Verts" or "Lines"
  std::int32_t points;     // points per cell
};

// The argument checks, in order; false with the text of the first that fails.
bool QOR_RESU_VTK_VERIFIER(const TABLEAU_REEL& pos, bool lignes, std::int32_t nb_cellules,
                           const CHAMPS_CELLULES& c, std::string& texte) {
  if (pos.d1 != 3) return texte = "pos_node n'est pas de la bonne taille.", false;
  if (lignes && pos.d2 != 2) return texte = "pos_node n'est pas de la bonne taille (il faut 2 points par ligne).", false;
  if (c.INTFIELDNAMES) {
    if (!c.INTFIELDVALUES) return texte = "on a des noms pour les champs entier mais pas de valeur.", false;
    if (c.INTFIELDVALUES->d1 != std::int32_t(c.INTFIELDNAMES->size()))
      return texte = "Incoherence entre le nombre de noms de champs entiers et le nombre de valeur.", false;
    if (c.INTFIELDVALUES->d2 != nb_cellules ||
        c.INTFIELDVALUES->v.size() < std::size_t(c.INTFIELDVALUES->d1) * std::size_t(std::max(nb_cellules, 0)))
      return texte = "Incoherence entre le nombre de points et le nombre de valeur entiere.", false;
  }
  if (c.FLOATFIELDNAMES) {
    if (!c.FLOATFIELDVALUES) return texte = "on a des noms pour les champs float mais pas de valeur.", false;
    if (c.FLOATFIELDVALUES->d1 != std::int32_t(c.FLOATFIELDNAMES->size()))
      return texte = "Incoherence entre le nombre de noms de champs float et le nombre de valeur.", false;
    if (c.FLOATFIELDVALUES->d2 != nb_cellules ||
        c.FLOATFIELDVALUES->v.size() < std::size_t(c.FLOATFIELDVALUES->d1) * std::size_t(std::max(nb_cellules, 0)))
      return texte = "Incoherence entre le nombre de points et le nombre de valeur float.", false;
  }
  return true;
}

// The cell data of the fields given: integer fields before real ones, the
// first name the active scalar field. An empty list of names counts as not
// given (there would be no first name).
void QOR_RESU_VTK_ECRIRE_CHAMPS(int unite, std::int32_t nb_cellules, const CHAMPS_CELLULES& c) {
  const bool entiers = c.INTFIELDNAMES && !c.INTFIELDNAMES->empty();
  const bool reels = c.FLOATFIELDNAMES && !c.FLOATFIELDNAMES->empty();
  if (!entiers && !reels) return;
  const std::string& actif = entiers ? c.INTFIELDNAMES->front() : c.FLOATFIELDNAMES->front();
  UNITES_MOD::ECRIRE_LIGNE(unite, "<CellData Scalars=\"" + QOR_RESU_VTK_NOM(actif) + "\">");
  std::string ligne;
  if (entiers)
    for (std::size_t f = 0; f < c.INTFIELDNAMES->size(); ++f) {
      UNITES_MOD::ECRIRE_LIGNE(unite, "<DataArray type=\"Int32\" Name=\"" +
                                          QOR_RESU_VTK_NOM((*c.INTFIELDNAMES)[f]) + "\" format=\"ascii\">");
      ligne.clear();
      const auto& t = *c.INTFIELDVALUES;
      for (std::int32_t k = 0; k < nb_cellules; ++k)
        QOR_RESU_VTK_AJOUTER_ENTIER(ligne, t.v[f + std::size_t(t.d1) * std::size_t(k)]);
      UNITES_MOD::ECRIRE_LIGNE(unite, ligne + "</DataArray>");
    }
  if (reels)
    for (std::size_t f = 0; f < c.FLOATFIELDNAMES->size(); ++f) {
      UNITES_MOD::ECRIRE_LIGNE(unite, "<DataArray type=\"Float64\" Name=\"" +
                                          QOR_RESU_VTK_NOM((*c.FLOATFIELDNAMES)[f]) + "\" format=\"ascii\">");
      ligne.clear();
      const auto& t = *c.FLOATFIELDVALUES;
      for (std::int32_t k = 0; k < nb_cellules; ++k)
        QOR_RESU_VTK_AJOUTER_REEL(ligne, t.v[f + std::size_t(t.d1) * std::size_t(k)]);
      UNITES_MOD::ECRIRE_LIGNE(unite, ligne + "</DataArray>");
    }
  UNITES_MOD::ECRIRE_LIGNE(unite, "</CellData>");
}

// One writer: nb_points points (3 reals each, in POS_NODE's order) gathered
// in cells of `g.points` consecutive points.
void QOR_RESU_VTK_ECRIRE(const TABLEAU_REEL& pos, bool lignes, std::string_view nom, int& ier,
                         std::span<char> ERRMSG, const CHAMPS_CELLULES& c) {
  const GenreCellules g = lignes ? GenreCellules{"Lines", 2} : GenreCellules{"Verts", 1};
  const std::int32_t nb_cellules = std::max(lignes ? pos.d3 : pos.d2, 0);
  const std::int64_t nb_points = std::int64_t(nb_cellules) * g.points;
  std::string texte;
  if (!QOR_RESU_VTK_VERIFIER(pos, lignes, nb_cellules, c, texte) || pos.v.size() < std::size_t(3 * nb_points)) {
    if (texte.empty()) texte = "pos_node n'est pas de la bonne taille.";
    ier = VTK_ARGUMENT;
    return QOR_RESU_VTK_MESSAGE(ERRMSG, texte);
  }
  const int unite = QOR_RESU_VTK_OUVRIR(nom, ier, ERRMSG);
  if (unite == 0) return;
  const auto ecrire = [unite](std::string_view l) { UNITES_MOD::ECRIRE_LIGNE(unite, l); };
  QOR_RESU_VTK_ECRIRE_DEBUT(unite);
  const std::string n = QOR_RESU_VTK_COMPTE(nb_cellules);
  ecrire(" <Piece NumberOfPoints=\"" + QOR_RESU_VTK_COMPTE(nb_points) + "\" NumberOfVerts=\"" +
         (lignes ? "0" : n) + "\" NumberOfLines=\"" + (lignes ? n : "0") +
         "\" NumberOfStrips=\"0\" NumberOfPolys=\"0\">");
  ecrire("<Points>");
  ecrire("<DataArray type=\"Float64\" NumberOfComponents=\"3\" format=\"ascii\">");
  std::string ligne;
  for (std::int64_t i = 0; i < 3 * nb_points; ++i) QOR_RESU_VTK_AJOUTER_REEL(ligne, pos.v[std::size_t(i)]);
  ecrire(ligne);
  ecrire("</DataArray>");
  ecrire("</Points>");
  ecrire(std::string("<") + g.element + ">");
  ecrire("<DataArray type=\"Int32\" Name=\"connectivity\" format=\"ascii\">");
  ligne.clear();
  for (std::int64_t i = 0; i < nb_points; ++i) QOR_RESU_VTK_AJOUTER_ENTIER(ligne, i);
  ecrire(ligne);
  ecrire("</DataArray>");
  ecrire("<DataArray type=\"Int32\" Name=\"offsets\" format=\"ascii\">");
  ligne.clear();
  for (std::int64_t k = 1; k <= nb_cellules; ++k) QOR_RESU_VTK_AJOUTER_ENTIER(ligne, k * g.points);
  ecrire(ligne + "</DataArray>");
  ecrire(std::string("</") + g.element + ">");
  QOR_RESU_VTK_ECRIRE_CHAMPS(unite, nb_cellules, c);
  ecrire("</Piece>");
  QOR_RESU_VTK_ECRIRE_FIN(unite);
  if (!UNITES_MOD::FERMER(unite)) {
    ier = EIO;
    return QOR_RESU_VTK_MESSAGE(ERRMSG, "ecriture incomplete, fichier non cree");
  }
  ier = VTK_OK;
}

}  // namespace

// ---- writers ----------------------------------------------------------------------------------

void QOR_RESU_VTK_ECRIREPOINT(const TABLEAU_REEL& POS_NODE, std::string_view nom, int& ier, std::span<char> ERRMSG,
                              const CHAMPS_CELLULES& champs) {
  QOR_RESU_VTK_ECRIRE(POS_NODE, false, nom, ier, ERRMSG, champs);
}

void QOR_RESU_VTK_ECRIRELIGNE(const TABLEAU_REEL& POS_NODE, std::string_view nom, int& ier, std::span<char> ERRMSG,
                              const CHAMPS_CELLULES& champs) {
  QOR_RESU_VTK_ECRIRE(POS_NODE, true, nom, ier, ERRMSG, champs);
}

// ---- pieces of a file -------------------------------------------------------------------------

int QOR_RESU_VTK_UNITE_LIBRE() {
  for (int u = UNITE_DERNIERE; u >= UNITE_PREMIERE; --u)
    if (!UNITES_MOD::EST_OUVERTE(u)) return u;
  return 0;
}

int QOR_RESU_VTK_OUVRIR(std::string_view nom, int& ier, std::span<char> ERRMSG) {
  const int unite = QOR_RESU_VTK_UNITE_LIBRE();
  if (unite == 0) {
    ier = VTK_ARGUMENT;
    QOR_RESU_VTK_MESSAGE(ERRMSG, "all file unit opened");
    return 0;
  }
  const std::size_t fin = nom.find_last_not_of(' ');
  const std::string_view chemin = fin == std::string_view::npos ? std::string_view() : nom.substr(0, fin + 1);
  // A folder that is a link planted under the folder's name is not followed.
  if (QOR_RESU_VTK_DOSSIER_LIEN(std::filesystem::path(chemin).parent_path())) {
    ier = ELOOP;
    QOR_RESU_VTK_MESSAGE(ERRMSG, std::strerror(ier));
    return 0;
  }
  int st = 0;
  UNITES_MOD::OUVRIR_SEQUENTIEL(unite, chemin, UNITES_MOD::ACCES_PUBLICATION, st);
  if (st != 0) {
    ier = UNITES_MOD::ERREUR_OUVERTURE() > 0 ? UNITES_MOD::ERREUR_OUVERTURE() : EIO;
    // Said with the file: a name that is a link, a folder or another kind
    // of file (1165, left as it is), else the system's reason (1120).
    const std::string refus = UNITES_MOD::REFUS_OUVERTURE();
    QORERR_MOD::QORERR_OUVERTURE_IMPOSSIBLE(chemin);
    QOR_RESU_VTK_MESSAGE(ERRMSG, refus.empty() ? QOR_TEXTE_ERREUR_FICHIER(ier) : refus);
    return 0;
  }
  ier = VTK_OK;
  return unite;
}

void QOR_RESU_VTK_ECRIRE_DEBUT(int unite) {
  UNITES_MOD::ECRIRE_LIGNE(unite, "<?xml version=\"1.0\"?>");
  UNITES_MOD::ECRIRE_LIGNE(unite, "<VTKFile type=\"PolyData\" version=\"0.1\" byte_order=\"LittleEndian\">");
  UNITES_MOD::ECRIRE_LIGNE(unite, "<PolyData>");
}

void QOR_RESU_VTK_ECRIRE_FIN(int unite) {
  UNITES_MOD::ECRIRE_LIGNE(unite, "</PolyData>");
  UNITES_MOD::ECRIRE_LIGNE(unite, "</VTKFile>");
}

void QOR_RESU_VTK_AJOUTER_REEL(std::string& ligne, double v) {
  // VTK's ASCII reader takes no infinity nor NaN (the whole file is lost):
  // such a value is written as a magnitude no result reaches.
  if (!std::isfinite(v)) v = std::signbit(v) && !std::isnan(v) ? -VALEUR_NON_FINIE : VALEUR_NON_FINIE;
  char tampon[40];
  std::snprintf(tampon, sizeof tampon, " %.9E", v);
  ligne += tampon;
}

void QOR_RESU_VTK_AJOUTER_ENTIER(std::string& ligne, std::int64_t v) {
  ligne += ' ';
  ligne += std::to_string(v);
}

std::string QOR_RESU_VTK_COMPTE(std::int64_t n) {
  std::string t = std::to_string(n);
  return std::string(t.size() < 6 ? 6 - t.size() : 0, ' ') + t;
}

std::string QOR_RESU_VTK_NOM(std::string_view nom) {
  const std::size_t fin = nom.find_last_not_of(' ');
  nom = fin == std::string_view::npos ? std::string_view() : nom.substr(0, fin + 1);
  std::string r;
  for (const char ch : nom) {
    switch (ch) {
      case '&': r += "&amp;"; break;
      case '<': r += "&lt;"; break;
      case '>': r += "&gt;"; break;
      case '"': r += "&quot;"; break;
      default: r += ch;
    }
  }
  return r;
}

void QOR_RESU_VTK_MESSAGE(std::span<char> ERRMSG, std::string_view texte) {
  std::fill(ERRMSG.begin(), ERRMSG.end(), ' ');
  std::copy_n(texte.begin(), std::min(texte.size(), ERRMSG.size()), ERRMSG.begin());
}

// ---- folder of the fire results files ----------------------------------------------------------

std::string QOR_RESU_VTK_DOSSIER() {
  std::string_view nom = QOR_CHN_MOD::CHN_FIC;
  const std::size_t debut = nom.find_first_not_of(' ');
  if (debut == std::string_view::npos) return std::string(DOSSIER_VTK_DEFAUT);
  nom = nom.substr(debut, nom.find_last_not_of(' ') - debut + 1);
  nom = nom.substr(0, nom.size() > 4 ? std::min<std::size_t>(nom.size() - 4, 15) : 0);
  if (nom.empty() || nom == "." || nom == "..") return std::string(DOSSIER_VTK_DEFAUT);
  return std::string(nom);
}

bool QOR_RESU_VTK_DOSSIER_LIEN(const std::filesystem::path& dossier) {
  std::error_code ec;
  return !dossier.empty() && std::filesystem::is_symlink(dossier, ec);
}

bool QOR_RESU_VTK_CREER_DOSSIER(const std::string& dossier) {
  // Whatever stands under the name and is no folder (a link, never
  // followed; a file, a device, a FIFO) is refused as a file under a name
  // of a refused kind is, and left as it is.
  struct stat st {};
  if (::lstat(dossier.c_str(), &st) == 0 && !S_ISDIR(st.st_mode)) {
    std::string quoi;
    (void)::QOR_GENRE_FICHIER(dossier, &quoi);
    QORERR_MOD::QORERR_ECRITURE_REFUSEE(dossier + " est " + quoi);
    return false;
  }
  int ier = 0;
  std::string raison;
  ::QOR_MKDIR(dossier, ier, &raison);
  if (ier != 0) {
    QORERR_MOD::QORERR_SIGNALER(MSG_LISTE_FEU, 0, VAR_DOSSIER, dossier + " (" + raison + ")");
    return false;
  }
  // A folder the user may not write into (its mode, another user's, a
  // read-only file system) takes no file: refused as a name of a refused
  // kind is.
  if (::faccessat(AT_FDCWD, dossier.c_str(), W_OK | X_OK, AT_EACCESS) != 0) {
    const int e = errno;
    QORERR_MOD::QORERR_ECRITURE_REFUSEE(dossier + (e == EACCES ? std::string(" est un repertoire protege en ecriture")
                                                               : " est un repertoire ou rien ne peut etre ecrit (" +
                                                                     QOR_TEXTE_ERREUR_FICHIER(e) + ")"));
    return false;
  }
  return true;
}

std::string QOR_RESU_VTK_NUMERO8(std::int32_t n) {
  char tampon[24];
  std::snprintf(tampon, sizeof tampon, "%08d", n);
  return tampon;
}

}  // namespace QOR_RESU_VTK_ECRITURE_MOD
