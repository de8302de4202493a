// GKSC_IMPRESSION_MOD: the printer of the window layer (see the header).
#include "Gksfen/GKSC_IMPRESSION_MOD.hpp"

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <sstream>

#include "Gksfen/GKSC_CONSOLE_MOD.hpp"
#include "Gksfen/GKSC_TRAME_MOD.hpp"
#include "Base/TEXTE_MOD.hpp"
#include "Edition/QORERR_MOD.hpp"
#include "autres/QOR_FICHIERS.hpp"
#include "autres/QOR_PROCESSUS.hpp"

namespace GKSC_IMPRESSION_MOD {

Papier GKSC_PAPIER;
std::vector<std::string> GKSC_SPOULEUR = {"*"};  // "*": the default, chosen when the document ends
std::string GKSC_FICHIER_DOCUMENT = "document_gks.ps";
std::string GKSC_FILE_IMPRESSION;

namespace {

// The printer's document that could not be written (not a refusal): its
// name and why; nothing is printed.
constexpr int MSG_DOCUMENT_NON_ECRIT = 2331;

struct Document {
  bool IMPRIMANTE = false;  // a sheet obtained
  bool OUVERT = false;      // StartDoc done
  bool PAGE = false;        // StartPage done
  int LARGEUR = 0, HAUTEUR = 0, RESOLUTION = 0;
  double LARGEUR_MM = 0, HAUTEUR_MM = 0;
  std::vector<std::string> PAGES;  // PostScript of each page ended
};
Document DOC;

int ECHEC(const char* texte, int statut) {
  GKSC_CONSOLE_MOD::FP_ECRIRE_CHAINE(texte);
  char ligne[128];
  std::snprintf(ligne, sizeof ligne, "  status=%d, GetLastError=%d", statut, 0);
  GKSC_CONSOLE_MOD::FP_ECRIRE_CHAINE(ligne);
  return statut;
}

// PostScript run-length encoding of a byte string (RunLengthDecode).
std::string RLE(const std::vector<std::uint8_t>& d) {
  std::string r;
  std::size_t i = 0;
  while (i < d.size()) {
    std::size_t n = 1;
    while (i + n < d.size() && n < 128 && d[i + n] == d[i]) ++n;
    if (n >= 2) {
      r.push_back(char(257 - n));
      r.push_back(char(d[i]));
      i += n;
      continue;
    }
    std::size_t j = i;  // a literal run up to the next repeat
    while (j < d.size() && j - i < 128 && !(j + 1 < d.size() && d[j + 1] == d[j])) ++j;
    if (j == i) j = i + 1;
    r.push_back(char(j - i - 1));
    r.append(reinterpret_cast<const char*>(d.data() + i), j - i);
    i = j;
  }
  r.push_back(char(128));
  return r;
}

// ASCII85, lines of at most 72 characters, ended by ~>.
std::string ASCII85(const std::string& d) {
  std::string r;
  int colonne = 0;
  auto mettre = [&](char c) {
    r.push_back(c);
    if (++colonne == 72) {
      r.push_back('\n');
      colonne = 0;
    }
  };
  for (std::size_t i = 0; i < d.size(); i += 4) {
    const std::size_t n = std::min<std::size_t>(4, d.size() - i);
    std::uint32_t v = 0;
    for (std::size_t k = 0; k < 4; ++k) v = (v << 8) | (k < n ? std::uint8_t(d[i + k]) : 0u);
    if (v == 0 && n == 4) {
      mettre('z');
      continue;
    }
    char c[5];
    for (int k = 4; k >= 0; --k) {
      c[k] = char('!' + v % 85);
      v /= 85;
    }
    for (std::size_t k = 0; k < n + 1; ++k) mettre(c[k]);
  }
  r += "~>\n";
  return r;
}

std::string POINTS(double v) {
  char t[32];
  std::snprintf(t, sizeof t, "%.4f", v);
  std::string s(t);
  while (!s.empty() && s.back() == '0') s.pop_back();
  if (!s.empty() && s.back() == '.') s.pop_back();
  return s;
}

// One page: the sheet as an image, its colours indexed (RGB when more than
// 256 distinct colours).
std::string PAGE_POSTSCRIPT() {
  const auto& s = GKSC_TRAME_MOD::GKSC_SURFACES[0];
  const int l = s.LARGEUR, h = s.HAUTEUR;
  std::map<std::uint32_t, int> index;
  std::vector<std::uint32_t> couleurs(std::size_t(l) * std::size_t(h));
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < l; ++x) {
      const auto c = GKSC_TRAME_MOD::GKSC_PIXEL_RVB(0, x, y);
      const std::uint32_t v = (std::uint32_t(c.R) << 16) | (std::uint32_t(c.V) << 8) | c.B;
      couleurs[std::size_t(y) * std::size_t(l) + std::size_t(x)] = v;
      index.emplace(v, 0);
    }
  const bool indexe = index.size() <= 256;
  std::ostringstream o;
  o << "gsave\n" << POINTS(l * 72.0 / DOC.RESOLUTION) << ' ' << POINTS(h * 72.0 / DOC.RESOLUTION) << " scale\n";
  std::vector<std::uint8_t> donnees;
  if (indexe) {
    o << "[/Indexed /DeviceRGB " << index.size() - 1 << " <";
    int k = 0;
    for (auto& [v, i] : index) {
      i = k++;
      char t[8];
      std::snprintf(t, sizeof t, "%06X", v);
      o << t;
    }
    o << ">] setcolorspace\n";
    donnees.reserve(couleurs.size());
    for (const std::uint32_t v : couleurs) donnees.push_back(std::uint8_t(index[v]));
  } else {
    o << "/DeviceRGB setcolorspace\n";
    donnees.reserve(couleurs.size() * 3);
    for (const std::uint32_t v : couleurs) {
      donnees.push_back(std::uint8_t(v >> 16));
      donnees.push_back(std::uint8_t(v >> 8));
      donnees.push_back(std::uint8_t(v));
    }
  }
  o << "<< /ImageType 1 /Width " << l << " /Height " << h << " /BitsPerComponent 8 /Decode "
    << (indexe ? "[0 255]" : "[0 1 0 1 0 1]") << " /ImageMatrix [" << l << " 0 0 " << -h << " 0 " << h
    << "] /Interpolate false\n   /DataSource currentfile /ASCII85Decode filter /RunLengthDecode filter >> image\n";
  o << ASCII85(RLE(donnees));
  o << "grestore\nshowpage\n";
  return o.str();
}

std::string CHERCHER(const std::string& programme) {
  const char* p = std::getenv("PATH");
  std::istringstream chemins(p ? p : "/usr/bin:/bin");
  std::string rep;
  while (std::getline(chemins, rep, ':')) {
    const std::string f = (rep.empty() ? "." : rep) + "/" + programme;
    if (::access(f.c_str(), X_OK) == 0) return f;
  }
  return {};
}

std::vector<std::string> SPOULEUR_PAR_DEFAUT() {
  const char* imprimante = std::getenv("QOR_IMPRIMANTE");
  const std::string nom = !GKSC_FILE_IMPRESSION.empty() ? GKSC_FILE_IMPRESSION : imprimante ? imprimante : "";
  if (!CHERCHER("lp").empty()) {
    std::vector<std::string> v = {"lp", "-t", "Document GKS"};
    if (!nom.empty()) v.insert(v.end(), {"-d", nom});
    return v;
  }
  if (!CHERCHER("lpr").empty()) {
    std::vector<std::string> v = {"lpr", "-T", "Document GKS"};
    if (!nom.empty()) v.insert(v.end(), {"-P", nom});
    return v;
  }
  return {};
}

// Writes the document and hands it to the spooler.
void IMPRIMER() {
  // Whole or not at all, and never through a link planted under its name.
  // A document not written is an error of the run: a name refused for what
  // stands there as any file is (1165), another failure with its reason.
  std::string raison;
  bool en_place = false, refuse = false;
  if (!QOR_PUBLIER_FICHIER(GKSC_FICHIER_DOCUMENT, GKSC_POSTSCRIPT(DOC.PAGES, DOC.LARGEUR, DOC.HAUTEUR, DOC.RESOLUTION),
                           &raison, &en_place, &refuse)) {
    if (refuse)
      QORERR_MOD::QORERR_ECRITURE_REFUSEE(raison);
    else
      QORERR_MOD::QORERR_SIGNALER(MSG_DOCUMENT_NON_ECRIT, 0, 0,
                                  TEXTE_MOD::UTF8_VERS_CP1252(GKSC_FICHIER_DOCUMENT + " (" + raison + ")"));
    return;
  }
  // A device or a FIFO has had the document as it was written: nothing is
  // left under the name for a spooler to read.
  if (en_place) {
    std::string quoi;
    (void)QOR_GENRE_FICHIER(GKSC_FICHIER_DOCUMENT, &quoi);
    GKSC_CONSOLE_MOD::FP_ECRIRE_CHAINE("GKS : document ecrit dans " + GKSC_FICHIER_DOCUMENT + " (" + quoi +
                                       "), lu par son lecteur : pas de spouleur");
    return;
  }
  const std::vector<std::string> spouleur =
      GKSC_SPOULEUR.size() == 1 && GKSC_SPOULEUR[0] == "*" ? SPOULEUR_PAR_DEFAUT() : GKSC_SPOULEUR;
  if (spouleur.empty()) {
    if (GKSC_SPOULEUR.size() == 1 && GKSC_SPOULEUR[0] == "*")
      GKSC_CONSOLE_MOD::FP_ECRIRE_CHAINE("GKS : pas de spouleur (lp, lpr), document garde dans " + GKSC_FICHIER_DOCUMENT);
    return;
  }
  (void)GKSC_SPOULER(spouleur, GKSC_FICHIER_DOCUMENT);
}

}  // namespace

bool GKSC_SPOULER(const std::vector<std::string>& spouleur, const std::string& document, double delai) {
  if (spouleur.empty()) return false;
  const std::string programme = spouleur[0].find('/') == std::string::npos ? CHERCHER(spouleur[0]) : spouleur[0];
  std::vector<std::string> arguments(spouleur.begin() + 1, spouleur.end());
  arguments.push_back(document);
  int etat = 0;
  const int e = programme.empty() ? ENOENT : QOR_LANCER_PROGRAMME(programme, arguments, "", etat, delai);
  if (e == 0 && WIFEXITED(etat) && WEXITSTATUS(etat) == 0) {
    std::error_code ec;
    std::filesystem::remove(document, ec);
    return true;
  }
  if (e == ETIMEDOUT) {
    char borne[32];
    std::snprintf(borne, sizeof borne, "%.4g s", delai);
    GKSC_CONSOLE_MOD::FP_ECRIRE_CHAINE("GKS : impression par " + spouleur[0] + " arretee au bout de " + borne +
                                       ", document garde dans " + document);
    return false;
  }
  GKSC_CONSOLE_MOD::FP_ECRIRE_CHAINE("GKS : echec de l'impression par " + spouleur[0] + ", document garde dans " +
                                     document);
  return false;
}

std::string GKSC_POSTSCRIPT(const std::vector<std::string>& pages, int largeur, int hauteur, int resolution) {
  const double lp = largeur * 72.0 / std::max(resolution, 1), hp = hauteur * 72.0 / std::max(resolution, 1);
  std::ostringstream o;
  o << "%!PS-Adobe-3.0\n%%Creator: QOR\n%%Title: Document GKS\n%%Pages: " << pages.size() << "\n%%BoundingBox: 0 0 "
    << int(std::ceil(lp - 1e-6)) << ' ' << int(std::ceil(hp - 1e-6)) << "\n%%HiResBoundingBox: 0 0 " << POINTS(lp) << ' '
    << POINTS(hp) << "\n%%LanguageLevel: 2\n%%DocumentData: Clean7Bit\n%%EndComments\n%%BeginProlog\n%%EndProlog\n"
    << "%%BeginSetup\n<< /PageSize [" << POINTS(lp) << ' ' << POINTS(hp) << "] >> setpagedevice\n%%EndSetup\n";
  for (std::size_t i = 0; i < pages.size(); ++i) o << "%%Page: " << i + 1 << ' ' << i + 1 << '\n' << pages[i];
  o << "%%Trailer\n%%EOF\n";
  return o.str();
}

Poignee GKSC_CHOISIR_IMPRIMANTE(int, int orientation) {
  const bool paysage = orientation == 2;
  DOC = Document{};
  DOC.RESOLUTION = std::max(GKSC_PAPIER.RESOLUTION, 1);
  DOC.LARGEUR_MM = paysage ? GKSC_PAPIER.HAUTEUR_MM : GKSC_PAPIER.LARGEUR_MM;
  DOC.HAUTEUR_MM = paysage ? GKSC_PAPIER.LARGEUR_MM : GKSC_PAPIER.HAUTEUR_MM;
  DOC.LARGEUR = std::max(int(std::lround(DOC.LARGEUR_MM / 25.4 * DOC.RESOLUTION)), 1);
  DOC.HAUTEUR = std::max(int(std::lround(DOC.HAUTEUR_MM / 25.4 * DOC.RESOLUTION)), 1);
  GKSC_TRAME_MOD::GKSC_LIBERER(0);
  GKSC_TRAME_MOD::GKSC_DIMENSIONNER(0, DOC.LARGEUR, DOC.HAUTEUR);
  GKSC_TRAME_MOD::GKSC_FX_PAPIER(0);
  DOC.IMPRIMANTE = true;
  return Poignee(1);
}

int GKSC_QL_CAPACITE(int, int index) {
  switch (index) {
    case TECHNOLOGY: return DT_RASPRINTER;
    case HORZSIZE: return int(std::lround(DOC.LARGEUR_MM));
    case VERTSIZE: return int(std::lround(DOC.HAUTEUR_MM));
    case HORZRES: return DOC.LARGEUR;
    case VERTRES: return DOC.HAUTEUR;
    case NUMCOLORS: return 256;
    case LOGPIXELSX:
    case LOGPIXELSY: return DOC.RESOLUTION;
    default: return 0;  // SIZEPALETTE, RASTERCAPS: not a palette device
  }
}

int GKSC_COMMANDE_IMPRESSION(int, int commande) {
  switch (commande) {
    case CMD_DEBUT_DOC:
      if (!DOC.IMPRIMANTE) return ECHEC("Echec de StartDoc:", -1);
      DOC.OUVERT = true;
      DOC.PAGES.clear();
      return 1;
    case CMD_DEBUT_PAGE:
      if (!DOC.OUVERT) return ECHEC("Echec de StartPage:", -1);
      GKSC_TRAME_MOD::GKSC_FX_PAPIER(0);
      DOC.PAGE = true;
      return 1;
    case CMD_FIN_PAGE:
      if (!DOC.OUVERT || !DOC.PAGE) return ECHEC("Echec de EndPage:", -1);
      DOC.PAGES.push_back(PAGE_POSTSCRIPT());
      DOC.PAGE = false;
      return 1;
    case CMD_FIN_DOC: {
      const bool ouvert = DOC.OUVERT;
      if (ouvert) {
        if (DOC.PAGE) DOC.PAGES.push_back(PAGE_POSTSCRIPT());  // a page left open is ended with the document
        IMPRIMER();
      }
      DOC.IMPRIMANTE = DOC.OUVERT = DOC.PAGE = false;
      GKSC_TRAME_MOD::GKSC_LIBERER(0);
      return ouvert ? 1 : ECHEC("Echec de EndDoc:", -1);
    }
    default: return ECHEC("Echec de Escape:", -1);
  }
}

}  // namespace GKSC_IMPRESSION_MOD
