"""Mutants made from C++ source by fixed rules, so that nobody picks them.

Each rule looks at one line of code at a time (two for the table rules), with string literals and
comments masked, and offers every change it can make there. Preprocessor lines and assertions are
left alone. The changes are plain text: whether one still compiles is for the build to say.
"""

import re
from dataclasses import dataclass


@dataclass(frozen=True)
class Generated:
    file: str  # relative to the repository
    line: int  # the first line changed, from 1
    before: tuple  # the lines as they are
    after: tuple  # the lines as the mutant has them
    rule: str

    @property
    def name(self):
        return f"{self.file}:{self.line} {self.rule}"

    @property
    def key(self):
        """What identifies the mutant across edits elsewhere in the file: its file and its lines
        without their indentation."""
        return (self.file, tuple(l.strip() for l in self.before), tuple(l.strip() for l in self.after if l.strip()))

    def diff(self):
        return [f"- {l.strip()}" for l in self.before] + [f"+ {l.strip()}" for l in self.after if l.strip()]


def masked_lines(text):
    """The lines of a C++ text with the insides of string and character literals blanked to '_'
    and comments to spaces, so that rules match code only. Quotes stay, so literals are still
    found by position."""
    out = []
    state = "code"  # code, string, char, raw, block
    raw_end = ""
    for line in text.split("\n"):
        masked = list(line)
        i = 0
        while i < len(line):
            c = line[i]
            if state == "code":
                if line.startswith("//", i):
                    masked[i:] = " " * (len(line) - i)
                    break
                if line.startswith("/*", i):
                    state = "block"
                    masked[i] = masked[i + 1] = " "
                    i += 2
                    continue
                raw = re.match(r'R"([^(\s]*)\(', line[i:])
                if raw and (i == 0 or not (line[i - 1].isalnum() or line[i - 1] == "_")):
                    state, raw_end = "raw", ")" + raw.group(1) + '"'
                    i += len(raw.group(0))
                    continue
                if c == '"':
                    state = "string"
                elif c == "'":
                    state = "char"
                i += 1
            elif state == "block":
                if line.startswith("*/", i):
                    masked[i] = masked[i + 1] = " "
                    state = "code"
                    i += 2
                    continue
                masked[i] = " "
                i += 1
            elif state == "raw":
                if line.startswith(raw_end, i):
                    i += len(raw_end)
                    state = "code"
                    continue
                masked[i] = "_"
                i += 1
            else:
                quote = '"' if state == "string" else "'"
                if c == "\\":
                    masked[i] = "_"
                    if i + 1 < len(line):
                        masked[i + 1] = "_"
                    i += 2
                    continue
                if c == quote:
                    state = "code"
                else:
                    masked[i] = "_"
                i += 1
        if state in ("string", "char"):
            state = "code"  # an unterminated literal ends with its line
        out.append("".join(masked))
    return out


# Each operator and what it becomes; both sides of a binary operator are blank in formatted code,
# which tells them from template brackets and stream operators.
OPERATOR_TURNS = {"<": "<=", "<=": "<", ">": ">=", ">=": ">", "==": "!=", "!=": "==", "&&": "||", "||": "&&"}
BINARY_OPERATOR = re.compile(r"(?<= )(<=|>=|==|!=|&&|\|\||<|>)(?= )")
NEGATION = re.compile(r"(?<![\w)\]])!(?=[\w(*:])")
INTEGER = re.compile(r"(?<![\w.'])\d+(?![\w.'])")
BOOLEAN = re.compile(r"\b(true|false)\b")
LETTER_CASE = re.compile(r"\bQt::Case(Insensitive|Sensitive)\b")
NORMALISING_CALL = re.compile(r"\.(trimmed|simplified|toCaseFolded|toLower|toUpper)\(\)")
CANONICAL_PATH = re.compile(r"\bcanonicalFilePath\b")
CLEAN_PATH = re.compile(r"\bQDir::cleanPath\(")
RETURN_VALUE = re.compile(r"^(\s*)return (.+);$")
# Returned values that already are their type's empty value, or that the boolean rule turns.
EMPTY_VALUE = re.compile(r"^(\{\}|\"\"|std::nullopt|nullptr|false|true|0|Q\w+\(\))$")
STRING_LITERAL = re.compile(r'"_*"')
NUMBER_LITERAL = re.compile(r"(?<![\w.])\d[\w.]*")
# A line that declares a name ("Type name = ...", "const auto x{...}"): removing it cannot compile.
DECLARATION = re.compile(r"^(?:(?:const|static|constexpr|inline)\s+)*[A-Za-z_][\w:]*(?:<[^;=]*>)?[\s*&]+[A-Za-z_]\w*\s*(?:=|\{|\(|;|\[)")
NOT_A_TYPE = {"return", "delete", "emit", "throw", "goto", "else", "case", "co_return", "using", "typedef"}
SKIPPED_LINE = re.compile(r"^\s*(#|Q_ASSERT|Q_UNREACHABLE|static_assert|Q_OBJECT|Q_DECLARE)")


def replaced(line, start, end, text):
    return line[:start] + text + line[end:]


def matching_paren(masked, open_index):
    depth = 0
    for i in range(open_index, len(masked)):
        if masked[i] == "(":
            depth += 1
        elif masked[i] == ")":
            depth -= 1
            if depth == 0:
                return i
    return None


def line_mutants(line, masked):
    """(rule, mutated line) for every single-line change the rules make."""
    for m in BINARY_OPERATOR.finditer(masked):
        yield "operator " + m.group(1), replaced(line, m.start(), m.end(), OPERATOR_TURNS[m.group(1)])
    for m in NEGATION.finditer(masked):
        yield "negation removed", replaced(line, m.start(), m.end(), "")
    for m in INTEGER.finditer(masked):
        value = int(m.group(0))
        yield "integer plus one", replaced(line, m.start(), m.end(), str(value + 1))
        if value > 0:
            yield "integer minus one", replaced(line, m.start(), m.end(), str(value - 1))
    for m in BOOLEAN.finditer(masked):
        yield "boolean turned", replaced(line, m.start(), m.end(), "false" if m.group(1) == "true" else "true")
    for m in LETTER_CASE.finditer(masked):
        other = "Sensitive" if m.group(1) == "Insensitive" else "Insensitive"
        yield "letter case turned", replaced(line, m.start(), m.end(), "Qt::Case" + other)
    for m in NORMALISING_CALL.finditer(masked):
        yield f"{m.group(1)} removed", replaced(line, m.start(), m.end(), "")
    for m in CANONICAL_PATH.finditer(masked):
        yield "canonical path made absolute", replaced(line, m.start(), m.end(), "absoluteFilePath")
    for m in CLEAN_PATH.finditer(masked):
        close = matching_paren(masked, m.end() - 1)
        if close is not None:
            inner = line[m.end() : close]
            yield "cleanPath removed", line[: m.start()] + "(" + inner + ")" + line[close + 1 :]
    returned = RETURN_VALUE.match(masked)
    if returned and not EMPTY_VALUE.match(returned.group(2).strip()):
        yield "return value emptied", returned.group(1) + "return {};"


def is_statement(masked_line, previous_code):
    stripped = masked_line.strip()
    if not stripped.endswith(";") or stripped.startswith(("}", "return ", "return;")):
        return False
    if not previous_code.endswith((";", "{", "}", ":")) or previous_code.endswith("::"):
        return False
    first_word = re.match(r"[A-Za-z_]\w*", stripped)
    if DECLARATION.match(stripped) and not (first_word and first_word.group(0) in NOT_A_TYPE):
        return False
    return True


def row_shape(masked_line):
    """A table row's form with its literals taken out, or None when the line is no row."""
    stripped = masked_line.strip()
    if not stripped.endswith(",") or not STRING_LITERAL.search(stripped) and not NUMBER_LITERAL.search(stripped):
        return None
    return NUMBER_LITERAL.sub("N", STRING_LITERAL.sub("S", stripped))


def literal_spans(masked_line):
    return [m.span() for m in STRING_LITERAL.finditer(masked_line)]


def table_mutants(lines, masked, index):
    """Neighbouring rows of one form exchanged, and their string literals exchanged one place at a time."""
    if index + 1 >= len(lines):
        return
    first, second = lines[index], lines[index + 1]
    indent = len(first) - len(first.lstrip())
    if indent != len(second) - len(second.lstrip()) or first.strip() == second.strip():
        return
    shape = row_shape(masked[index])
    if shape is None or shape != row_shape(masked[index + 1]):
        return
    yield "rows exchanged", (second, first)
    spans_first, spans_second = literal_spans(masked[index]), literal_spans(masked[index + 1])
    for place, (a, b) in enumerate(zip(spans_first, spans_second)):
        literal_a, literal_b = first[a[0] : a[1]], second[b[0] : b[1]]
        if literal_a != literal_b:
            yield f"row literals {place + 1} exchanged", (replaced(first, *a, literal_b), replaced(second, *b, literal_a))


def file_mutants(relative_path, text):
    """Every mutant the rules make in one file, in the order of its lines."""
    lines = text.split("\n")
    masked = masked_lines(text)
    previous_code = "{"
    for index, line in enumerate(lines):
        code = masked[index]
        if not code.strip():
            continue
        if SKIPPED_LINE.match(line):
            previous_code = code.strip()
            continue
        number = index + 1
        for rule, changed in line_mutants(line, code):
            yield Generated(relative_path, number, (line,), (changed,), rule)
        if is_statement(code, previous_code):
            # The line stays, empty, so that the lines after it keep their numbers.
            yield Generated(relative_path, number, (line,), ("",), "statement removed")
        for rule, pair in table_mutants(lines, masked, index):
            yield Generated(relative_path, number, (line, lines[index + 1]), pair, rule)
        previous_code = code.strip()
