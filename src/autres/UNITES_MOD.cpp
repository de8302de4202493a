// The table of numbered file units over C++ streams and pread/pwrite.
//
// States of one unit:  closed --OUVRIR_*--> open --FERMER--> closed
// Invariants:
//  1. a unit is in the table only while its file is open;
//  2. a sequential unit has a stream and fd == -1; a direct unit has fd >= 0
//     and lgrec > 0;
//  3. units 5 and 6 are never in the table (they are the console).
#include "autres/UNITES_MOD.hpp"

#include <algorithm>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <ext/stdio_filebuf.h>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <memory>
#include <vector>

#include "Base/TEXTE_MOD.hpp"
#include "autres/QOR_FICHIERS.hpp"

namespace UNITES_MOD {
namespace {

// Buffer of a sequential unit (64 KiB): a listing of a large structure is megabytes
// written line by line, and the stream's default buffer of a few kilobytes
// made a system call for every few dozen lines.
constexpr std::size_t UNITES_TAMPON = std::size_t(1) << 16;

struct Fichier {
  std::string nom;
  QOR_FICHIER_ECRIT ecrit;             // publication: the file written for its name
  std::unique_ptr<char[]> tampon;      // the buffer of a named file's stream, released after it
  std::unique_ptr<std::filebuf> fb;    // sequential unit: the file's buffer, released after its stream
  std::unique_ptr<std::iostream> flux; // sequential unit
  int fd = -1;                         // direct unit
  std::int64_t lgrec = 0;
  bool echec = false;                  // a write failure was recorded
  ~Fichier() {
    flux.reset();
    fb.reset();
    if (fd >= 0) ::close(fd);
  }
};

std::map<int, std::unique_ptr<Fichier>> TABLE;
int ERREUR_OUVRIR = 0;
std::string REFUS_OUVRIR;

struct EchecEcriture {
  int unite;
  std::string nom;
  int erreur;
  std::string non_remplace;  // written whole, not put under its name: why ("" for a write that failed)
};
std::vector<EchecEcriture> ECHECS;

// Records the unit's failure once when its stream is in error.
void UNITES_CONTROLER(int unite, Fichier& f) {
  if (f.echec || !f.flux || !f.flux->bad()) return;
  f.echec = true;
  ECHECS.push_back({unite, f.nom, errno != 0 ? errno : EIO, {}});
}

// Flushes a sequential unit and records a failure.
void UNITES_VIDER(int unite, Fichier& f) {
  if (!f.flux) return;
  errno = 0;
  f.flux->flush();
  UNITES_CONTROLER(unite, f);
}

bool UNITES_CONSOLE(int unite) { return unite == UNITE_CONSOLE_ENTREE || unite == UNITE_CONSOLE; }

Fichier* UNITES_CHERCHER(int unite) {
  auto it = TABLE.find(unite);
  return it == TABLE.end() ? nullptr : it->second.get();
}

std::string UNITES_NOM_EFFECTIF(int unite, std::string_view nom) {
  return nom.empty() ? NOM_DEFAUT(unite) : std::string(nom);
}

// Drops the CR of a CRLF line and converts it to Windows-1252.
void UNITES_NORMALISER(std::string& ligne) {
  if (!ligne.empty() && ligne.back() == '\r') ligne.pop_back();
  ligne = TEXTE_MOD::UTF8_VERS_CP1252(ligne);
}

}  // namespace

std::string NOM_DEFAUT(int unite) { return "fort." + std::to_string(unite); }

void OUVRIR_SEQUENTIEL(int unite, std::string_view nom, Acces acces, int& ier) {
  if (UNITES_CONSOLE(unite) || unite < 0) {
    ier = UNITES_UNITE_INVALIDE;
    return;
  }
  const std::string chemin = UNITES_NOM_EFFECTIF(unite, nom);
  using std::ios;
  // Reopened for appending while it is being written (the listing and the
  // error file after each run): it goes on as it is, still to be put under
  // its name when complete.
  if (Fichier* ouvert = UNITES_CHERCHER(unite);
      ouvert && acces == ACCES_PUBLICATION_AJOUT && ouvert->flux && ouvert->ecrit.fd() >= 0 && ouvert->nom == chemin) {
    ouvert->flux->clear();
    ouvert->flux->seekp(0, ios::end);
    ier = UNITES_OK;
    return;
  }
  FERMER(unite);
  ios::openmode m = ios::in;
  switch (acces) {
    case ACCES_LECTURE: m = ios::in; break;
    case ACCES_LECTURE_ECRITURE: m = ios::in | ios::out; break;
    case ACCES_AJOUT: m = ios::in | ios::out | ios::app; break;
    case ACCES_ECRITURE_NEUVE: m = ios::in | ios::out | ios::trunc; break;
    case ACCES_PUBLICATION: m = ios::in | ios::out; break;
    case ACCES_PUBLICATION_AJOUT: m = ios::in | ios::out | ios::app; break;
  }
  const bool publication = acces == ACCES_PUBLICATION || acces == ACCES_PUBLICATION_AJOUT;
  // in|out does not create a file: create it first, empty, when it is missing.
  if (acces == ACCES_LECTURE_ECRITURE || acces == ACCES_AJOUT) {
    std::error_code ec;
    if (!std::filesystem::exists(chemin, ec)) std::ofstream(chemin, ios::app);
  }
  auto f = std::make_unique<Fichier>();
  f->nom = chemin;
  errno = 0;
  REFUS_OUVRIR.clear();
  if (publication) {
    // The stream writes the very file opened for the name, through a
    // descriptor of its own.
    const bool ouvert = f->ecrit.ouvrir(chemin, acces == ACCES_PUBLICATION_AJOUT);
    const int fd = ouvert ? ::dup(f->ecrit.fd()) : -1;
    if (fd >= 0) {
      if (f->ecrit.en_place()) m = acces == ACCES_PUBLICATION_AJOUT ? ios::out | ios::app : ios::out;
      f->fb = std::make_unique<__gnu_cxx::stdio_filebuf<char>>(fd, m | ios::binary, UNITES_TAMPON);
    } else {
      REFUS_OUVRIR = f->ecrit.refus();
    }
  } else {
    f->tampon = std::make_unique_for_overwrite<char[]>(UNITES_TAMPON);
    f->fb = std::make_unique<std::filebuf>();
    f->fb->pubsetbuf(f->tampon.get(), std::streamsize(UNITES_TAMPON));
    f->fb->open(chemin, m | ios::binary);
  }
  if (!f->fb || !f->fb->is_open()) {
    ERREUR_OUVRIR = errno != 0 ? errno : EIO;
    ier = UNITES_ECHEC_OUVERTURE;
    return;
  }
  f->flux = std::make_unique<std::iostream>(f->fb.get());
  TABLE[unite] = std::move(f);
  ier = UNITES_OK;
}

void OUVRIR_DIRECT(int unite, std::string_view nom, std::int64_t lgrec, int& ier, bool lecture_seule, bool nouveau) {
  if (UNITES_CONSOLE(unite) || unite < 0 || lgrec <= 0) {
    ier = UNITES_UNITE_INVALIDE;
    return;
  }
  FERMER(unite);
  auto f = std::make_unique<Fichier>();
  f->nom = UNITES_NOM_EFFECTIF(unite, nom);
  f->fd = lecture_seule ? ::open(f->nom.c_str(), O_RDONLY | O_CLOEXEC)
           : ::open(f->nom.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | (nouveau ? O_EXCL | O_NOFOLLOW : 0), 0644);
  if (f->fd < 0) {
    ier = UNITES_ECHEC_OUVERTURE;
    return;
  }
  f->lgrec = lgrec;
  TABLE[unite] = std::move(f);
  ier = UNITES_OK;
}

bool FERMER(int unite, bool supprimer) {
  auto it = TABLE.find(unite);
  if (it == TABLE.end()) return true;
  Fichier& f = *it->second;
  const std::string nom = f.nom;
  UNITES_VIDER(unite, f);
  if (f.flux) {
    errno = 0;
    if (!f.fb->close()) f.flux->setstate(std::ios::badbit);
    UNITES_CONTROLER(unite, f);
  }
  bool complet = !f.echec;
  if (f.ecrit.fd() >= 0) {
    // Publication: the complete file takes the name in one step.
    if (complet && !supprimer && !f.ecrit.achever()) {
      const int e = errno != 0 ? errno : EIO;
      f.echec = true;
      ECHECS.push_back({unite, nom, e, f.ecrit.non_remplace()});
      complet = false;
    }
    f.ecrit.abandonner();
    supprimer = false;
  }
  TABLE.erase(it);  // closes the stream or the descriptor
  if (supprimer) {
    std::error_code ec;
    std::filesystem::remove(nom, ec);
  }
  return complet;
}

bool FERMER_PUBLICATIONS(int garder) {
  std::vector<int> unites;
  for (const auto& [u, f] : TABLE)
    if (u != garder && f->ecrit.fd() >= 0) unites.push_back(u);
  bool complet = true;
  for (const int u : unites) complet = FERMER(u) && complet;
  return complet;
}

void FERMER_TOUT() {
  std::fflush(stdout);
  while (!TABLE.empty()) FERMER(TABLE.begin()->first);
}

int ERREUR_OUVERTURE() { return ERREUR_OUVRIR; }
std::string REFUS_OUVERTURE() { return REFUS_OUVRIR; }

bool EST_OUVERTE(int unite) { return UNITES_CONSOLE(unite) || TABLE.count(unite) != 0; }

std::string NOM(int unite) {
  const Fichier* f = UNITES_CHERCHER(unite);
  return f ? f->nom : std::string();
}

std::iostream* FLUX(int unite) {
  Fichier* f = UNITES_CHERCHER(unite);
  return f && f->flux ? f->flux.get() : nullptr;
}

std::int64_t LONGUEUR_ENREG(int unite) {
  const Fichier* f = UNITES_CHERCHER(unite);
  return f && f->fd >= 0 ? f->lgrec : 0;
}

void LIRE_LIGNE(int unite, std::string& ligne, int& ier) {
  ligne.clear();
  std::istream* in = nullptr;
  if (unite == UNITE_CONSOLE_ENTREE) {
    in = &std::cin;
  } else {
    Fichier* f = UNITES_CHERCHER(unite);
    if (!f || !f->flux) {
      ier = UNITES_NON_OUVERTE;
      return;
    }
    in = f->flux.get();
  }
  if (!TEXTE_MOD::LIRE_LIGNE_TEXTE(*in, ligne)) {
    ier = UNITES_FIN_FICHIER;
    if (unite != UNITE_CONSOLE_ENTREE) in->clear();  // the unit may be written or rewound after
    return;
  }
  UNITES_NORMALISER(ligne);
  ier = UNITES_OK;
}

void ECRIRE_LIGNE(int unite, std::string_view ligne) {
  if (unite == UNITE_CONSOLE) {
    TEXTE_MOD::ECRIRE_CONSOLE(ligne);
    return;
  }
  Fichier* f = UNITES_CHERCHER(unite);
  if (!f) {
    // No error file open: the copy of the messages is not kept anywhere.
    if (unite == UNITE_ERREUR || unite <= 0 || unite == UNITE_CONSOLE_ENTREE) return;
    int ier = 0;
    OUVRIR_SEQUENTIEL(unite, {}, ACCES_AJOUT, ier);
    if (ier != UNITES_OK) return;
    f = UNITES_CHERCHER(unite);
  }
  if (!f->flux) return;
  errno = 0;
  // A line of plain ASCII (the listings' tables) is the same in UTF-8.
  if (TEXTE_MOD::TEXTE_ASCII(ligne)) {
    // Straight into the stream's buffer; a short write marks the stream bad.
    std::streambuf* b = f->flux->rdbuf();
    if (b->sputn(ligne.data(), std::streamsize(ligne.size())) != std::streamsize(ligne.size()) ||
        b->sputc('\n') == std::char_traits<char>::eof())
      f->flux->setstate(std::ios::badbit);
  } else {
    std::string u = TEXTE_MOD::CP1252_VERS_UTF8(ligne);
    u += '\n';
    f->flux->write(u.data(), std::streamsize(u.size()));
  }
  UNITES_CONTROLER(unite, *f);
}

void REMBOBINER(int unite, int& ier) {
  Fichier* f = UNITES_CHERCHER(unite);
  if (!f || !f->flux) {
    ier = UNITES_NON_OUVERTE;
    return;
  }
  f->flux->clear();
  f->flux->seekg(0);
  f->flux->seekp(0);
  ier = UNITES_OK;
}

void VIDER(int unite) {
  std::fflush(stdout);
  for (auto& [u, f] : TABLE)
    if (unite <= 0 || u == unite) UNITES_VIDER(u, *f);
}

bool PRENDRE_ECHEC_ECRITURE(int& unite, std::string& nom, int& erreur, std::string* non_remplace) {
  if (ECHECS.empty()) return false;
  unite = ECHECS.front().unite;
  nom = ECHECS.front().nom;
  erreur = ECHECS.front().erreur;
  if (non_remplace) *non_remplace = ECHECS.front().non_remplace;
  ECHECS.erase(ECHECS.begin());
  return true;
}

void LIRE_ENREG(int unite, std::int64_t irec, void* tampon, std::int64_t n, int& ier) {
  Fichier* f = UNITES_CHERCHER(unite);
  if (!f || f->fd < 0 || irec < 1 || n < 0 || n > f->lgrec) {
    ier = f && f->fd >= 0 ? UNITES_ECHEC_ES : UNITES_NON_OUVERTE;
    return;
  }
  auto* p = static_cast<char*>(tampon);
  const off_t debut = off_t((irec - 1) * f->lgrec);
  std::int64_t lu = 0;
  while (lu < n) {
    ssize_t r = ::pread(f->fd, p + lu, size_t(n - lu), debut + off_t(lu));
    if (r < 0) {
      ier = UNITES_ECHEC_ES;
      return;
    }
    if (r == 0) break;  // beyond the end of the file: the rest reads as zeros
    lu += r;
  }
  std::memset(p + lu, 0, size_t(n - lu));
  ier = UNITES_OK;
}

void ECRIRE_ENREG(int unite, std::int64_t irec, const void* tampon, std::int64_t n, int& ier) {
  Fichier* f = UNITES_CHERCHER(unite);
  if (!f || f->fd < 0 || irec < 1 || n < 0 || n > f->lgrec) {
    ier = f && f->fd >= 0 ? UNITES_ECHEC_ES : UNITES_NON_OUVERTE;
    return;
  }
  const auto* p = static_cast<const char*>(tampon);
  const off_t debut = off_t((irec - 1) * f->lgrec);
  std::int64_t ecrit = 0;
  while (ecrit < n) {
    ssize_t r = ::pwrite(f->fd, p + ecrit, size_t(n - ecrit), debut + off_t(ecrit));
    if (r <= 0) {
      ier = UNITES_ECHEC_ES;
      return;
    }
    ecrit += r;
  }
  ier = UNITES_OK;
}

}  // namespace UNITES_MOD
