// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The one error hierarchy of the program. Every message is the text the user sees; the Qt layer's
// guard and the command line add the final full stop.

#include <stdexcept>
#include <string>

namespace tarvenock {

class Error : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Reading or computing a value.
class ValueError : public Error {
 public:
  using Error::Error;
};

// "'%s' n'est pas une valeur flottante correcte"
class InvalidNumberError : public ValueError {
 public:
  explicit InvalidNumberError(const std::string& text)
      : ValueError("'" + text + "' n'est pas une valeur flottante correcte") {}
};

// "'%s' n'est pas une valeur entière correcte"
class InvalidIntegerError : public ValueError {
 public:
  explicit InvalidIntegerError(const std::string& text)
      : ValueError("'" + text + "' n'est pas une valeur enti\u00e8re correcte") {}
};

class DivisionByZeroError : public ValueError {
 public:
  DivisionByZeroError() : ValueError("Division flottante par z\u00e9ro") {}
};

class InvalidOperationError : public ValueError {
 public:
  InvalidOperationError() : ValueError("Op\u00e9ration flottante incorrecte") {}
};

class OverflowError : public ValueError {
 public:
  OverflowError() : ValueError("D\u00e9bordement flottant") {}
};

// A settings file or its folder that cannot be written: "Ne peut écrire dans %s".
class WriteError : public Error {
 public:
  explicit WriteError(const std::string& path)
      : Error("Ne peut \u00e9crire dans " + path), path_(path) {}
  const std::string& path() const { return path_; }

 private:
  std::string path_;
};

}  // namespace tarvenock
