// A database of the program's engine in a fresh temporary folder, for the
// benchmarks that write and read records: opened cold (the heap set as the
// program sets it, so that what is freed is kept), removed with its folder.
#pragma once

#include <malloc.h>
#include <unistd.h>

#include <filesystem>
#include <stdexcept>
#include <string>

#include "Veld/VELD.hpp"
#include "autres/QOR_PARAMETRES_MOD.hpp"

namespace base_temporaire {

struct Base {
  std::filesystem::path dir;
  // `prefixe`: the start of the folder's name in /tmp.
  explicit Base(const std::string& prefixe) {
    std::string modele = "/tmp/" + prefixe + "_XXXXXX";
    dir = ::mkdtemp(modele.data());
    static bool fait = false;
    if (!fait) {
      mallopt(M_MMAP_THRESHOLD, 32 << 20);
      mallopt(M_TRIM_THRESHOLD, 1 << 30);
      VLD_DEPART_A_FROID_0(1024);
    }
    fait = true;
    VLD_DEPART_A_FROID();
    QOR_PARAMETRES_MOD::BD_NUM_BASE = 1;
    QOR_PARAMETRES_MOD::BD_NIVEAU_CONNEXION = 1;
    const std::string ind = (dir / "BASEIND").string(), dat = (dir / "BASEDAT").string();
    int ier = 0;
    VLD_OUVERTURE_BASE(true, 1, 61, int(ind.size()), ind, 62, int(dat.size()), dat, ier);
    if (ier != 0) throw std::runtime_error(VLD_TEXTE_DERNIERE_ERREUR());
  }
  ~Base() {
    VLD_DEPART_A_FROID();
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
  }
  Base(const Base&) = delete;
  Base& operator=(const Base&) = delete;
};

}  // namespace base_temporaire
