"""The statements of a C++ file at namespace scope, read from its text, for the checks of .ci/.

It reads what a check needs of a file of ours (the names it defines, the class members it
defines), not C++ at large: comments, the contents of literals and preprocessor lines are left
out, and every statement outside a class, function or initialiser is handed on whole.
"""
import re

IDENTIFIER = re.compile(r"[A-Za-z_]\w*")
TYPE_HEAD = re.compile(
    r"^(?:template\s*<.*>\s*)?(class|struct|union|enum(?:\s+class|\s+struct)?)\s+"
    r"(?:\[\[[^\]]*\]\]\s*)?(?:[A-Z][A-Z0-9_]*\s+)?([A-Za-z_]\w*)\s*(?:final\s*)?(?::[^{]*)?$",
    re.DOTALL)
NAMESPACE_HEAD = re.compile(r"^(?:inline\s+)?namespace\s*([A-Za-z_][\w:]*)?\s*$")
MACRO_CALL = re.compile(r"^[A-Z][A-Z0-9_]*\s*\((?:[^()]|\([^()]*\))*\)\s*")
LEADING_MACRO_CALLS = re.compile(r"^(?:[A-Z][A-Z0-9_]*\s*\((?:[^()]|\([^()]*\))*\)\s*)+")
BRACE = re.compile(r"[{}]")
STATEMENT_MARK = re.compile(r"[{};)]")  # what the reading of statements stops at
BODY_OR_END = re.compile(r"\s*[;{]")


LEFT_OUT = re.compile(
    r'(?=[uULR"\'/#]|^[ \t])'  # where one can begin: the scan passes every other place at once
    r'(?:(?P<raw>\b(?:u8|u|U|L)?R"(?P<delimiter>[^(\s]*)\(.*?\)(?P=delimiter)")'
    r'|(?P<string>"(?:[^"\\\n]|\\.)*")'
    r"|(?P<character>'(?:[^'\\\n]|\\.)*')"
    r"|(?P<line>//[^\n]*)"
    r"|(?P<block>/\*.*?\*/)"
    r"|(?P<directive>^[ \t]*#(?:[^\n\\]|\\.)*))", re.DOTALL | re.MULTILINE)


def code_only(text):
    """The text without comments, literals' contents and preprocessor lines, on the same lines."""
    def left_out(match):
        lines = "\n" * match.group().count("\n")  # line numbers stay those of the text
        if match.group("raw") or match.group("string"):
            return '""' + lines
        if match.group("character"):
            return "''"
        if match.group("block"):
            return " " + lines
        return lines
    return LEFT_OUT.sub(left_out, text)


def top_level_parenthesis(statement):
    """Where the first parenthesis outside brackets and template arguments opens, or -1."""
    depth = 0
    for position, c in enumerate(statement):
        if c == "(" and depth == 0:
            return position
        if c in "([" or (c == "<" and statement[position - 1:position] != "<"):
            depth += 1
        elif c in ")]" or (c == ">" and depth > 0 and statement[position - 1:position] != "-"):
            depth -= 1
    return -1


def has_top_level(statement, mark):
    depth = 0
    for c in statement:
        if c in "([{":
            depth += 1
        elif c in ")]}":
            depth -= 1
        elif c == mark and depth == 0:
            return True
    return False


def flat(statement):
    """The statement on one line, without the macro calls it begins with."""
    return LEADING_MACRO_CALLS.sub("", " ".join(statement.split()))


def namespace_statements(text):
    """Every statement of the file at namespace scope: (namespace path, kind, text).

    The kind is "type" (a class, struct, union or enum with a body; the text is its head),
    "body" (a statement followed by a body in braces: a function's definition) or "plain" (a
    statement that ends with ';': a declaration, a variable, an alias). An anonymous namespace
    adds nothing to the path."""
    code = code_only(text)
    scopes = []  # per open brace: a namespace's name ("" when anonymous), or None
    start = 0
    i, n = 0, len(code)

    def path():
        return [scope for scope in scopes if scope]

    def closing(position):
        """Just past the brace that closes the one at position, else the end."""
        depth = 0
        for brace in BRACE.finditer(code, position):
            depth += 1 if brace.group() == "{" else -1
            if depth == 0:
                return brace.end()
        return n

    while i < n:
        mark = STATEMENT_MARK.search(code, i)
        if not mark:
            break
        i = mark.start()
        c = code[i]
        at_namespace_scope = all(scope is not None for scope in scopes)
        if c == "{":
            statement = code[start:i]
            head = flat(statement)
            namespace = NAMESPACE_HEAD.match(head)
            if not at_namespace_scope:
                scopes.append(None)
                i += 1
                start = i
            elif namespace or head.startswith('extern ""'):
                scopes.append(namespace.group(1) or "" if namespace else "")
                i += 1
                start = i
            elif TYPE_HEAD.match(head):
                yield path(), "type", head
                i = closing(i)
            elif has_top_level(statement, "=") or top_level_parenthesis(statement) < 0:
                i = closing(i)  # an initialiser: the statement goes on to its ';'
            else:
                yield path(), "body", head
                i = closing(i)
                start = i
            continue
        if c == "}":
            if scopes:
                scopes.pop()
            start = i + 1
        elif c == ";":
            if at_namespace_scope:
                yield path(), "plain", flat(code[start:i])
            start = i + 1
        elif c == ")" and at_namespace_scope:
            # a macro call that is a statement of its own (TALVERIN_TEST(Class), ...)
            if MACRO_CALL.fullmatch(code[start:i + 1].strip()) and \
                    not BODY_OR_END.match(code, i + 1):
                start = i + 1
        i += 1


def qualified_definitions(text):
    """The qualified names of what the file defines outside its class or namespace:
    "Class::Member" of a function with its body or of a variable ("Outer::Inner::Member"), and
    "Namespace::Function" of a function defined inside a named namespace's braces."""
    found = []
    for path, kind, statement in namespace_statements(text):
        if kind == "type" or statement.startswith(("template <>", "template<>", "using ",
                                                   "typedef ", "friend ")):
            continue
        declarator = statement.split("=", 1)[0] if kind == "plain" else statement
        parenthesis = top_level_parenthesis(declarator)
        if parenthesis >= 0:
            if kind != "body":
                continue  # a declaration
            declarator = declarator[:parenthesis]
        else:
            declarator = re.sub(r"(?:\[[^\]]*\]|\{.*)\s*$", "", declarator.strip())
        name = re.search(r"((?:[A-Za-z_]\w*(?:<[^<>]*>)?\s*::\s*)+)(~?[A-Za-z_]\w*|operator\s*\S+?)"
                         r"\s*$", declarator)
        if name:
            qualifiers = [re.sub(r"<.*", "", part).strip()
                          for part in name.group(1).split("::") if part.strip()]
            found.append("::".join(path + qualifiers + [name.group(2).strip()]))
        elif path and kind == "body":
            found.append("::".join(path + [declarator.split()[-1] if declarator.split() else ""]))
    return found


def declared_types(text):
    """The classes, structs and namespaces the file declares with a body, by name."""
    code = code_only(text)  # a look-ahead of the first letter lets the scan pass the rest quickly
    names = set(re.findall(r"(?=[csu])\b(?:class|struct|union)\s+(?:[A-Z][A-Z0-9_]*\s+)?"
                           r"([A-Za-z_]\w*)\s*(?:final\s*)?(?::[^;{}()]*)?\{", code))
    names |= set(re.findall(r"(?=n)\bnamespace\s+([A-Za-z_]\w*)\s*\{", code))
    return names
