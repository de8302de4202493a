// Drawing parameters of the parameter file.
#include "Graphique/DS1_LEC_FICHPARAM_MOD.hpp"

#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "Base/TEXTE_MOD.hpp"
#include "autres/QOR_PARAMETRES_MOD.hpp"
#include "autres/UNITES_MOD.hpp"

namespace DS1_LEC_FICHPARAM_MOD {

namespace {

// List-directed reading, one read a record: blank records passed over, the
// values of a record separated by blanks or commas, what a read does not
// need dropped with the rest of its record.
class Lecteur {
 public:
  explicit Lecteur(std::istream& f) : f_(f) {}
  // The next n values, from as many records as they take. False at the end
  // of the file or on a value that is no number of its kind (erreur set).
  template <class T>
  bool lire(T* v, int n) {
    std::vector<std::string> mots;
    while (int(mots.size()) < n) {
      std::string l;
      bool long_ = false;
      if (!QOR_PARAMETRES_MOD::LIRE_ENREG_PARAM(f_, l, long_)) {
        fin_ = true;
        return false;
      }
      ++lus_;
      // A record past the file's limit is refused, as at start-up.
      if (long_) {
        trop_long_ = erreur_ = true;
        return false;
      }
      std::size_t i = 0;
      while (int(mots.size()) < n) {
        i = l.find_first_not_of(" \t\r,", i);
        if (i == std::string::npos) break;
        const std::size_t j = l.find_first_of(" \t\r,", i);
        mots.push_back(l.substr(i, j == std::string::npos ? std::string::npos : j - i));
        if (j == std::string::npos) break;
        i = j;
      }
    }
    for (int k = 0; k < n; ++k)
      if (!convertir(mots[std::size_t(k)], v[k])) {
        erreur_ = true;
        return false;
      }
    return true;
  }
  bool fin() const { return fin_; }
  bool erreur() const { return erreur_; }
  bool trop_long() const { return trop_long_; }
  int lus() const { return lus_; }

 private:
  static bool convertir(const std::string& m, double& v) {
    char* e = nullptr;
    errno = 0;
    v = std::strtod(m.c_str(), &e);
    return e != m.c_str() && *e == '\0' && errno == 0 && std::isfinite(v);  // "nan", "inf": not a value
  }
  static bool convertir(const std::string& m, int& v) {
    char* e = nullptr;
    errno = 0;
    const long x = std::strtol(m.c_str(), &e, 10);
    if (e == m.c_str() || *e != '\0' || errno != 0 || x < -2147483647L - 1 || x > 2147483647L) return false;
    v = int(x);
    return true;
  }
  std::istream& f_;
  bool fin_ = false, erreur_ = false, trop_long_ = false;
  int lus_ = 0;  // the records read
};

}  // namespace

void DS1_LECTURE_PARAMDESSIN(ParametresDessin& parametres, std::istream& f, int& statut, int* enreg) {
  auto& p = parametres;
  statut = 0;
  Lecteur l(f);
  // Each read stops the whole reading once a value failed or the file ended.
  auto reel = [&](double& v) { return !l.erreur() && !l.fin() && l.lire(&v, 1); };
  auto entier = [&](int& v) { return !l.erreur() && !l.fin() && l.lire(&v, 1); };
  for (std::size_t k = 0; k < 2; ++k) {
    for (auto* t : {&p.DR1_XMGEXT, &p.DR1_XMGINT, &p.DR1_XCRTR, &p.DR1_YCRTR, &p.DS3_XCARMN, &p.DS3_YCARMN,
                    &p.DS3_XCARMX, &p.DS3_YCARMX, &p.DS1_MRQ_XTLART, &p.DS1_MRQ_XTLNED, &p.DS1_MRQ_XTLAPP})
      reel((*t)[k]);
    for (auto* t : {&p.DS1_MRQ_IMQNED, &p.DS1_MRQ_IMQAPP, &p.DS1_MRQ_IMQART}) entier((*t)[k]);
  }
  reel(p.DS1_CFF_TLEDEF);
  for (std::size_t i = 1; i <= 16; ++i) {
    int v[2] = {p.CHR_IEPCL[i], p.CHR_ITYCL[i]};
    if (!l.erreur() && !l.fin() && l.lire(v, 2)) {
      p.CHR_IEPCL[i] = v[0];
      p.CHR_ITYCL[i] = v[1];
    }
  }
  entier(p.DR1_ICOUL_CADRE);
  for (std::size_t i = 1; i <= 8; ++i) entier(p.DS1_STR_ICOUL[i]);
  for (std::size_t i : {2, 3, 1, 4, 5}) entier(p.DS1_RES_ICOUL[i]);
  // Lowered by one only when read: a section read again gives the same
  // colour, and one cut short before it leaves it as it was.
  int fond = 0;
  if (entier(fond)) p.DR1_ICOULFOND = fond - 1;
  reel(p.DS1_MNU_HTEXTE[1]);
  reel(p.DS1_MNU_HTEXTE[2]);
  entier(p.DS1_MNU_IPOLICE[1]);
  entier(p.DS1_MNU_IPOLICE[2]);
  reel(p.DS1_MNU_HBOUTON);
  if (l.trop_long()) {
    statut = 3;
    if (enreg) *enreg = l.lus();
  } else if (l.erreur())
    statut = 1;
  else if (l.fin())
    statut = 2;
}

void DS1_LECTURE_PARAMDESSIN_FICHPARAM(ParametresDessin& parametres, int unite, int& statut) {
  std::iostream* f = UNITES_MOD::FLUX(unite);
  if (!f) {
    statut = 1;
    return;
  }
  // Each reading from the section's start, so that reading it again gives
  // the same values: the first one notes where it starts.
  std::streampos& debut = parametres.DEBUT_SECTION;
  f->clear();
  if (debut == std::streampos(-1)) debut = f->tellg();
  f->seekg(debut);
  int enreg = 0;
  DS1_LECTURE_PARAMDESSIN(parametres, *f, statut, &enreg);
  if (statut != 3) return;
  // Said by its number in the file, as the records read at start-up are;
  // then refused as a value that does not read.
  f->clear();
  f->seekg(0);
  std::string l;
  int avant = 0;
  while (f->tellg() < debut && TEXTE_MOD::LIRE_LIGNE_TEXTE(*f, l)) ++avant;
  f->clear();
  f->seekg(debut, std::ios::beg);
  TEXTE_MOD::ECRIRE_CONSOLE(" qor.par : enregistrement " + std::to_string(avant + enreg) +
                            QOR_PARAMETRES_MOD::TEXTE_LIGNE_LONGUE());
  statut = 1;
}

bool DS1_PARAMETRES_VIDES(const ParametresDessin& parametres) {
  ParametresDessin vide;
  vide.DEBUT_SECTION = parametres.DEBUT_SECTION;
  return parametres == vide;
}

}  // namespace DS1_LEC_FICHPARAM_MOD
